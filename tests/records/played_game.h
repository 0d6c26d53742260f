// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An interactive game played through the step function without a board: the computer at
// seats 2 to 4 and, for the user, a script that answers with a legal card drawn by its own
// seed (seldom the suggestion) and bids the suggestion or one more.

#include <bit>

#include "core/deal.h"
#include "core/game.h"
#include "core/seat_player.h"
#include "core/step.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"
#include "play/legal_cards.h"

namespace trickmere::tests {

class ScriptedUser {
  public:
    explicit ScriptedUser(std::uint64_t seed) : rng_(seed) {}

    Input Answer(const Awaiting& a) {
        if (a.What == Awaiting::Kind::Bid)
            return Input::BidOf(rng_.Between(0, 1) == 0 ? a.RatedBid : std::min(a.RatedBid + 1, 13));
        CardSet legal = a.Legal;
        for (int skip = rng_.Between(0, CountCards(legal) - 1); skip > 0; --skip)
            legal &= legal - 1;
        return Input::CardOf(Card::FromId(std::countr_zero(legal)));
    }

  private:
    Random rng_;
};

struct PlayedGame {
    PlayedGame(WinRateTable& table, RuleOptions options, std::uint64_t seed)
        : learner(table),
          user(seed),
          game(Random(seed)),
          context{learner, &rules} {
        // As the board's start-up leaves it.
        InitTables(game);
        game.State.Options = options;
        game.HumanName = "Tester";
    }

    // "Start Game", then the game until it ends (or observer stops it). The user answers its
    // own waits; players[1] plays seat 1 in training.
    void Play(GameObserver* observer) {
        context.Observer = observer;
        NewDeal(game, context);
        Input input = Input::Begin();
        for (;;) {
            const Awaiting a = Advance(game, input, context);
            switch (a.What) {
                case Awaiting::Kind::GameOver:
                    return;
                case Awaiting::Kind::Bid:
                    input = a.Human ? user.Answer(a)
                                    : Input::BidOf(players[a.Seat]->ChooseBid(game, a.Seat, a.RatedBid));
                    break;
                case Awaiting::Kind::Card:
                    input = a.Human ? user.Answer(a)
                                    : Input::CardOf(players[a.Seat]->ChooseCard(game, a.Seat, a.Position));
                    break;
                case Awaiting::Kind::Pause:
                    input = Input::PauseElapsed();
                    break;
                case Awaiting::Kind::HandOver:
                    input = Input::Continue();
                    break;
                case Awaiting::Kind::BlindNil:
                    input = Input::BlindNilOf(players[a.Seat]->ChooseBlindNil(game, a.Seat));
                    break;
            }
        }
    }

    TableLearner learner;
    ComputerPlayer computer;
    RuleListSuggestions rules;
    ScriptedUser user;
    Game game;
    StepContext context;
    SeatArray<SeatPlayer*> players{{&computer, &computer, &computer, &computer}};
};

// The options dialog's defaults with the user at the table and a short game.
inline RuleOptions InteractiveOptions() {
    RuleOptions options = GameOptions::DialogDefaults();
    options.HumanPlays = true;
    options.EndingScore = 250;
    return options;
}

}  // namespace trickmere::tests
