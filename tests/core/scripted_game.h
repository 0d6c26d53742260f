// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game driven through the step function by stand-in players, recording every event it shows,
// with a hook to answer a chosen wait otherwise (for example with "End Game").

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/learner.h"
#include "core/step.h"
#include "first_card_player.h"

namespace trickmere::tests {

// Rules small enough to see whole: the suggestion is FirstCardOf, and a seat must follow suit
// when it can.
class FollowSuitRules final : public CardRules {
  public:
    Choice Suggest(const TableState& state, int seat, int) const override { return Choice{FirstCardOf(state, seat)}; }
    CardSet Legal(const TableState& state, int seat, int, const Choice&) const override {
        const CardSet hand = state.Players[seat].Hand;
        if (state.LedSuit && (hand & CardsOfSuit(*state.LedSuit)) != 0)
            return hand & CardsOfSuit(*state.LedSuit);
        return hand;
    }
};

struct ScriptedGame {
    NoLearning learning;
    FirstCardPlayer computer;  // seats 2 to 4, and seat 1 when it is not the user's
    FollowSuitRules rules;
    Game game{Random(12345)};
    EventList events;
    StepContext context{learning, &rules, nullptr, &events};

    // Every event shown so far, in order, and every input given.
    std::vector<GameEvent> Shown;
    std::vector<Input> Given;
    int HumanTurns = 0;  // the user's card waits
    int Pauses = 0;
    int Biddings = 0;  // bid waits of seat 1, whoever plays it
    // The user's bid; nothing: the bid box closed without a choice, which keeps the last one.
    std::optional<int> BidToAnswer;
    // Every seat asked whether it bids Blind Nil answers this.
    bool BlindNilToAnswer = false;
    // Called at every wait, the step's events still in `events`; an input it returns is given
    // instead of the usual answer.
    std::function<std::optional<Input>(const Awaiting&)> OnWait;

    ScriptedGame() {
        const GameOptions options = GameOptions::DialogDefaults();
        game.State.Options = options;
        game.HumanName = options.HumanName;
    }

    int Count(EventKind kind) const {
        int n = 0;
        for (const GameEvent& e : Shown)
            n += e.Kind == kind;
        return n;
    }
    // The teams whose victory was shown, in order.
    std::vector<int> Victories() const {
        std::vector<int> teams;
        for (const GameEvent& e : Shown)
            if (e.Kind == EventKind::Victory)
                teams.push_back(e.Seat);
        return teams;
    }

    // "Start Game" after the options: a fresh deal, then the game answered to its end.
    Awaiting Start() {
        NewDeal(game, context);
        return Play(Input::Begin());
    }

    // Gives input, then answers every wait until the game is over, or until stopAt says so at
    // a wait. An answer refused is a fault of the script, which stops there.
    Awaiting Play(Input input, const std::function<bool(const Awaiting&)>& stopAt = {}) {
        for (;;) {
            const StepPosition before = game.Step;
            const Awaiting a = Step(input);
            const bool answer = input.What == Input::Kind::Bid || input.What == Input::Kind::Card;
            if (answer && game.Step == before) {
                ADD_FAILURE() << "an answer was refused at stage " << int(before.At);
                return a;
            }
            if (a.What == Awaiting::Kind::GameOver) {
                events.Clear();
                return a;
            }
            Pauses += a.What == Awaiting::Kind::Pause;
            HumanTurns += a.What == Awaiting::Kind::Card && a.Human;
            Biddings += a.What == Awaiting::Kind::Bid && a.Seat == 1;
            if (stopAt && stopAt(a))
                return a;
            std::optional<Input> instead = OnWait ? OnWait(a) : std::nullopt;
            events.Clear();
            input = instead ? *instead : Answer(a);
        }
    }

    // One step, its events recorded (and left in `events` until the next).
    Awaiting Step(const Input& input) {
        events.Clear();
        Given.push_back(input);
        const Awaiting a = Advance(game, input, context);
        Shown.insert(Shown.end(), events.Events.begin(), events.Events.end());
        return a;
    }

    // What the stand-ins answer: the user plays as the computer would and bids BidToAnswer.
    Input Answer(const Awaiting& a) {
        switch (a.What) {
            case Awaiting::Kind::Bid:
                if (a.Human)
                    return Input::BidOf(BidToAnswer ? *BidToAnswer : game.HumanBid);
                return Input::BidOf(computer.ChooseBid(game, a.Seat, a.RatedBid));
            case Awaiting::Kind::Card:
                return Input::CardOf(computer.ChooseCard(game, a.Seat, a.Position));
            case Awaiting::Kind::Pause:
                return Input::PauseElapsed();
            case Awaiting::Kind::HandOver:
                return Input::Continue();
            case Awaiting::Kind::BlindNil:
                return Input::BlindNilOf(BlindNilToAnswer);
            case Awaiting::Kind::GameOver:
                break;
        }
        return Input::Ask();
    }
};

}  // namespace trickmere::tests

namespace trickmere {

// An event as a failed expectation prints it.
inline void PrintTo(const GameEvent& e, std::ostream* out) {
    *out << "{kind " << int(e.Kind) << ", seat " << int(e.Seat) << ", index " << int(e.Index) << ", flag " << e.Flag
         << ", card " << (e.Card.IsBlank() ? std::string_view("-") : e.Card.Code().View()) << "}";
}

}  // namespace trickmere
