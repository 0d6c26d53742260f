// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as a step function. Advance plays a game on until it needs something from outside
// and says what: a seat's bid, a seat's card, the pause after a trick, or the game over. Its
// answer comes back as the next input. Nothing here waits: the board, a test or the simulator
// asks, answers and shows the events in between at its own pace.
//
// Human and computer seats are asked alike; only the user's card comes with the rule lists'
// suggestion and the cards that may be played, since the board shows them.

#include <cstdint>

#include "core/cards.h"
#include "core/choice.h"
#include "core/game.h"
#include "core/game_events.h"
#include "core/seats.h"

namespace trickmere {

class GameObserver;
class Learner;
class SeatPlayer;

// The pause after a trick in an interactive game.
inline constexpr float kTrickPauseSeconds = 3.0f;

// What the rule lists answer for the user's turn; the play layer implements it.
class CardRules {
  public:
    virtual ~CardRules() = default;
    // The rule lists' choice for seat at position 1..4 of the trick in progress.
    virtual Choice Suggest(const TableState& state, int seat, int position) const = 0;
    // Of seat's unplayed cards, those it may play, given the suggestion.
    virtual CardSet Legal(const TableState& state, int seat, int position, const Choice& suggestion) const = 0;
};

struct StepContext {
    Learner& Learning;
    const CardRules* Rules = nullptr;  // needed only when the user plays seat 1
    GameObserver* Observer = nullptr;
    EventList* Events = nullptr;  // none: nothing is shown
};

struct Input {
    enum class Kind : std::uint8_t { None, Begin, Bid, Card, PauseElapsed, Continue, EndGame, BlindNil };
    Kind What = Kind::None;
    int Bid = 0;
    Choice Chosen;

    // Asks again what is awaited (a game just loaded or taken back).
    static Input Ask() { return {}; }
    // "Start Game": the options are set and the first hand dealt.
    static Input Begin() { return Of(Kind::Begin); }
    static Input BidOf(int bid) {
        Input input = Of(Kind::Bid);
        input.Bid = bid;
        return input;
    }
    // The answer to the blind-nil question: Bid is 1 for yes.
    static Input BlindNilOf(bool blind) {
        Input input = Of(Kind::BlindNil);
        input.Bid = blind ? 1 : 0;
        return input;
    }
    static Input CardOf(Choice choice) {
        Input input = Of(Kind::Card);
        input.Chosen = choice;
        return input;
    }
    static Input CardOf(Card card) { return CardOf(Choice{card}); }
    static Input PauseElapsed() { return Of(Kind::PauseElapsed); }
    static Input Continue() { return Of(Kind::Continue); }
    // "End Game" confirmed: the hand in play is dropped and the game ends.
    static Input EndGame() { return Of(Kind::EndGame); }

  private:
    static Input Of(Kind kind) {
        Input input;
        input.What = kind;
        return input;
    }
};

struct Awaiting {
    enum class Kind : std::uint8_t { GameOver, Bid, Card, Pause, HandOver, BlindNil };
    Kind What = Kind::GameOver;
    std::uint8_t Seat = 0;
    // Card: the position 1..4 in the trick. Bid: the bid the seat's rates add up to.
    std::uint8_t Position = 0;
    std::uint8_t RatedBid = 0;
    bool Human = false;     // the user answers (seat 1 of an interactive game)
    Choice Suggestion;      // the user's card: the rule lists' choice
    CardSet Legal = 0;      // the user's card: the cards that may be played
    float Seconds = 0.0f;   // the pause's length

    bool operator==(const Awaiting&) const = default;
};

// Plays on from where the game stands with the answer given; returns what is awaited next.
// An answer that does not fit the wait (a card that may not be played, a bid out of range) is
// refused: the same wait is returned and nothing changes.
Awaiting Advance(Game& game, const Input& input, StepContext& context);

// A new deal with the names reloaded, shown in interactive play (as "Start Game" and every
// hand's end deal).
void NewDeal(Game& game, StepContext& context);

// Plays a game begun with Input::Begin (or a game standing at a step) to its end with computer
// players at every seat and no pauses; onStep sees the events of each step, then they are
// cleared.
template <class OnStep>
void PlayToEnd(Game& game, StepContext& context, const SeatArray<SeatPlayer*>& players, Input input, OnStep onStep);

// PlayToEnd for a game no one watches (context.Events is none, so there is no step to show):
// the same game, answer for answer, but the seats are asked at each wait as it is reached
// instead of the wait being described and returned. Training spends a measurable share of
// every card on that description.
void PlayUnseenToEnd(Game& game, StepContext& context, const SeatArray<SeatPlayer*>& players, const Input& input);

// A game that is not interactive, waiting for a computer seat's card: the hand's tricks played
// out with the seats' answers as Advance takes them one by one (the same game, the same events
// and observer calls), and on to the next wait, which is returned. Training on the board asks
// this once a hand instead of making the round trip through the wait at every card.
Awaiting PlayTricksOut(Game& game, StepContext& context, const SeatArray<SeatPlayer*>& players);

}  // namespace trickmere

#include "core/seat_player.h"

namespace trickmere {

template <class OnStep>
void PlayToEnd(Game& game, StepContext& context, const SeatArray<SeatPlayer*>& players, Input input, OnStep onStep) {
    if (!context.Events) {
        PlayUnseenToEnd(game, context, players, input);
        return;
    }
    // The answer is written into input field by field: a whole Input copied from a temporary
    // just built stalls the processor on every card of a training run.
    for (;;) {
        const Awaiting a = Advance(game, input, context);
        if (context.Events) {
            onStep(*context.Events);
            context.Events->Clear();
        }
        switch (a.What) {
            case Awaiting::Kind::GameOver:
                return;
            case Awaiting::Kind::Bid:
                input.What = Input::Kind::Bid;
                input.Bid = players[a.Seat]->ChooseBid(game, a.Seat, a.RatedBid);
                break;
            case Awaiting::Kind::BlindNil:
                input.What = Input::Kind::BlindNil;
                input.Bid = players[a.Seat]->ChooseBlindNil(game, a.Seat) ? 1 : 0;
                break;
            case Awaiting::Kind::Card:
                input.What = Input::Kind::Card;
                input.Chosen = players[a.Seat]->ChooseCard(game, a.Seat, a.Position);
                break;
            case Awaiting::Kind::Pause:
                input.What = Input::Kind::PauseElapsed;
                break;
            case Awaiting::Kind::HandOver:
                input.What = Input::Kind::Continue;
                break;
        }
    }
}

}  // namespace trickmere
