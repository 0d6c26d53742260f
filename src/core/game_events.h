// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen shows of a game, as plain values in the order it happens. The step function
// writes them; the board draws them, and a test or a tool reads them. Each event carries what
// it needs of the moment it was made, since the game has moved on by the time it is drawn.

#include <cstdint>
#include <vector>

#include "core/cards.h"
#include "core/score_card.h"

namespace trickmere {

enum class EventKind : std::uint8_t {
    HandsShown,           // a new deal: seat 1's cards face up, the backs of seats 2 to 4
    TrickCountersReset,   // every seat's won-trick squares emptied
    PlayedCardsCleared,   // the four played-card places emptied (every trick begins so)
    TurnShown,            // Seat: the turn frame moves to its played-card place
    FlowShown,            // Seat: the flow arrow into the seat due next
    FlowHidden,           // all four flow arrows hidden
    CardShown,            // Seat played Card; Index: its hand position (seat 1) or back number
    LastTrickShown,       // the trick into the "Last Hand:" panel, Seat (its winner) framed
    TrickCollected,       // the four cards into square Index of Seat (the winner)
    HandPicturesCleared,  // "Should Have Played:" and "Last Hand:" emptied
    ShouldHavePlayed,     // Card: the rule lists' choice for the user's card just played
    ScoreCardChanged,     // Index: the score card as it then stood, in EventList::Sheets
    Victory,              // Seat: the team that won; Totals: both teams' totals
    TopSpadeLed,          // Seat led Card, the top spade of a spade-heavy hand (the log notes it)
    NilEnded,             // the hand scored: Seat's Nil (Index 1: Blind Nil) made (Flag) or broken
    ControlsEnabled,      // Flag: every control of the board enabled or disabled
    TrainingStarted,      // the board stands still; the analyzer shown when the options ask
    TrainingHandDone,     // a training hand is over
    GameFinished,         // the start button alone enabled, reading "Start Game"
    BoardCleared,         // "End Game": played cards, hands, backs and turn frame gone
    BidShown,             // Seat has bid: its bid beside its name (when the bids go round in turn)
};

// The events the information log has an entry for.
constexpr bool NotedInLog(EventKind kind) {
    return kind == EventKind::TopSpadeLed || kind == EventKind::NilEnded;
}

struct GameEvent {
    EventKind Kind = EventKind::GameFinished;
    std::uint8_t Seat = 0;
    std::uint8_t Index = 0;
    bool Flag = false;
    trickmere::Card Card;
    std::int16_t Totals[2] = {0, 0};

    bool operator==(const GameEvent&) const = default;
};

// The events of one step, and the score cards they refer to.
struct EventList {
    std::vector<GameEvent> Events;
    std::vector<ScoreCard> Sheets;

    void Clear() {
        Events.clear();
        Sheets.clear();
    }
    bool Empty() const { return Events.empty(); }
    void Add(EventKind kind, int seat = 0, int index = 0) {
        GameEvent e;
        e.Kind = kind;
        e.Seat = std::uint8_t(seat);
        e.Index = std::uint8_t(index);
        Events.push_back(e);
    }
    void AddCard(EventKind kind, int seat, trickmere::Card card, int index = 0) {
        Add(kind, seat, index);
        Events.back().Card = card;
    }
    void AddFlag(EventKind kind, bool flag) {
        Add(kind);
        Events.back().Flag = flag;
    }
};

}  // namespace trickmere
