// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game at one table: the table's state, and what surrounds it that play never reads, the
// seats' names and the score card's history.

#include <cstdint>
#include <string>

#include "core/choice.h"
#include "core/random.h"
#include "core/score_card.h"
#include "core/seats.h"
#include "core/table_state.h"

namespace trickmere {

// Where the step function stands: the wait it is at, or the step it takes next.
enum class Stage : std::uint8_t {
    Idle,        // no game in play: "Start Game" begins one
    TrickStart,  // a trick begins next, with the set-up of Due first
    Bid,         // Seat's bid is awaited
    Card,        // Seat's card at Position is awaited
    Pause,       // the pause after a trick
    HandOver,    // a hand has been scored and the next one dealt
    BlindNil,    // Seat is asked, before it looks at its cards, whether it bids Blind Nil
};

// The set-up the next trick runs first.
enum class SetUp : std::uint8_t { None, NewGame, NewHand };

struct StepPosition {
    Stage At = Stage::Idle;
    SetUp Due = SetUp::NewGame;
    std::uint8_t Seat = 0;
    std::uint8_t Position = 0;
    std::uint8_t RatedBid = 0;

    bool operator==(const StepPosition&) const = default;
};

struct Game {
    explicit Game(Random rng) : State(rng) {}

    TableState State;
    // "Player One" ... "Player Four"; the options put the human's name into seat 1 until the
    // next deal reloads the names.
    SeatArray<std::string> Names;
    // The name the options dialog was given, for the victory message.
    std::string HumanName;
    ScoreCard Sheet;  // the score card, as the board's grid shows it

    // --- What the table shows beyond the cards in play ---------------------------------------
    StepPosition Step;
    SeatArray<Card> LastTrick;      // the "Last Hand:" panel: the last trick of this hand
    std::uint8_t LastTrickWinner = 0;
    Card ShouldHavePlayed;          // the rule lists' choice for the user's last card
    Choice Suggestion;              // at the user's card: the rule lists' choice
    std::uint8_t HumanBid = 0;      // the user's last bid, kept when the bid box is closed
    bool ExpertSeats = false;       // the computers beside the user are the Expert

    // A game is in play (between "Start Game" and its end).
    bool Running() const { return Step.At != Stage::Idle; }

    bool operator==(const Game&) const = default;
};

}  // namespace trickmere
