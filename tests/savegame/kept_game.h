// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded interactive game played to its end by the computer in every seat, seat 1 taking
// the part of the user: at each moment the real game would wait for the user (the bid, each
// card, the pause after each trick) it keeps a save point, as the board does. A game resumed
// from any of them must end exactly as the game that was never stopped.

#include <string>
#include <vector>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_observer.h"
#include "core/game_view.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"
#include "savegame/save_point.h"

namespace trickmere::tests {

enum class Wait { Bid, Card, Pause };

inline const char* WaitName(Wait wait) {
    switch (wait) {
        case Wait::Bid:
            return "bid";
        case Wait::Card:
            return "card";
        case Wait::Pause:
            return "pause";
    }
    return "?";
}

struct KeptPoint {
    Wait Kind;
    SavePoint Point;
};

// Plays a game on a table of its own and keeps a point at every wait when asked to.
class KeptGame : public GameObserver, public SilentView, public SeatPlayer {
  public:
    explicit KeptGame(std::uint64_t seed, RuleOptions options = DefaultOptions())
        : game(Random(seed)),
          learner_(table),
          context_{*this, learner_, {this, &computer_, &computer_, &computer_}, this} {
        InitTables(game);
        NewDeal(game, context_);
        game.State.Options = options;
        game.State.Interactive = true;
        game.State.NewGame = true;
        game.HumanName = game.Names[1] = "Tester";
    }

    static RuleOptions DefaultOptions() {
        RuleOptions options;
        options.EndingScore = 250;
        options.HumanPlays = true;
        options.PlayWithSandbags = true;
        return options;
    }

    // Plays from the game as it stands to the game's end.
    void Play() { PlayGame(game, context_); }

    Game game;
    WinRateTable table;
    bool Keep = true;
    std::vector<KeptPoint> Points;

    // --- The waits -------------------------------------------------------------------------
    void TrickStarting(const Game& g) override {
        if (g.State.NewGame || g.State.NewHand)
            beforeSetUp_ = g;
    }
    int ChooseBid(const Game&, int, int rated, GameView&) override {
        if (Keep)
            Points.push_back({Wait::Bid, SavePoint(beforeSetUp_, tableBeforeSetUp())});
        return rated;
    }
    std::optional<Card> ChooseCard(const Game& g, int seat, int position, GameView& view) override {
        if (Keep)
            Points.push_back({Wait::Card, SavePoint(g, table)});
        return ChooseAndNote(g, seat, position, view).Card;
    }
    bool Delay(float) override {
        if (Keep)
            Points.push_back({Wait::Pause, SavePoint(game, table)});
        return true;
    }

  private:
    // The bidding learns nothing, so the table before the set-up is the table now.
    const WinRateTable& tableBeforeSetUp() const { return table; }

    TableLearner learner_;
    ComputerPlayer computer_;
    GameContext context_;
    Game beforeSetUp_{Random(0)};
};

}  // namespace trickmere::tests
