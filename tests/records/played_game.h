// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An interactive game played through the game loop without a board: the computer at seats
// 2 to 4 and, at seat 1, a scripted user who plays a legal card drawn by its own seed (seldom
// the suggestion) and bids the suggestion or one more.

#include <optional>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/seat_player.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"
#include "play/legal_cards.h"

namespace trickmere::tests {

class ScriptedUser final : public SeatPlayer {
  public:
    explicit ScriptedUser(std::uint64_t seed) : rng_(seed) {}

    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView&) override {
        const Choice suggestion = ChooseForPosition(game.State, seat, position);
        CardSet legal = LegalCards(game.State, seat, position, suggestion);
        for (int skip = rng_.Between(0, CountCards(legal) - 1); skip > 0; --skip)
            legal &= legal - 1;
        return Card::FromId(std::countr_zero(legal));
    }
    int ChooseBid(const Game&, int, int ratedBid, GameView&) override {
        return rng_.Between(0, 1) == 0 ? ratedBid : std::min(ratedBid + 1, 13);
    }

  private:
    Random rng_;
};

struct PlayedGame {
    PlayedGame(WinRateTable& table, RuleOptions options, std::uint64_t seed)
        : learner(table),
          user(seed),
          game(Random(seed)),
          context{view, learner, {&user, &computer, &computer, &computer}, nullptr} {
        // As the board's start-up leaves it.
        InitTables(game);
        game.State.NewGame = true;
        game.State.Options = options;
        game.HumanName = "Tester";
    }

    // "Start Game", then the game loop until the game ends (or observer stops it).
    void Play(GameObserver* observer) {
        context.Observer = observer;
        NewDeal(game, context);
        PlayGame(game, context);
    }

    SilentView view;
    TableLearner learner;
    ComputerPlayer computer;
    ScriptedUser user;
    Game game;
    GameContext context;
};

// The options dialog's defaults with the user at the table and a short game.
inline RuleOptions InteractiveOptions() {
    RuleOptions options = GameOptions::DialogDefaults();
    options.HumanPlays = true;
    options.EndingScore = 250;
    return options;
}

}  // namespace trickmere::tests
