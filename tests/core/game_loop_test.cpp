// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_loop.h"

#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game.h"
#include "scripted_game.h"

namespace trickmere {
namespace {

using tests::ScriptedGame;

int TricksTaken(const Game& game) {
    int n = 0;
    for (int s = 1; s <= kSeats; ++s)
        n += game.Players[std::size_t(s)].Tricks;
    return n;
}

TEST(GameLoop, AWholeInteractiveGameEndsAndResetsTheScoreCard) {
    ScriptedGame s;
    s.game.Options.FirstHandBidsItself = false;
    s.game.Options.TenForTwo = false;
    s.view.BidToAnswer = 3;
    NewDeal(s.game);
    PlayGame(s.game);
    ASSERT_FALSE(s.view.Victories.empty());
    EXPECT_EQ(s.view.GamesFinished, 1);
    EXPECT_GT(s.view.Pauses, 13);
    EXPECT_EQ(s.view.Pauses, s.view.Collected);
    EXPECT_EQ(s.view.Pauses % 13, 0);
    EXPECT_EQ(s.ai.Biddings, s.view.Pauses / 13);
    EXPECT_EQ(s.game.Sheet.Rows(), 2);
    EXPECT_EQ(s.game.Sheet.Cell(1, 0).Text, "");
    EXPECT_EQ(s.game.TeamScores[1].Total, 0);
    EXPECT_EQ(s.game.TeamScores[2].Total, 0);
    EXPECT_TRUE(s.game.NewGame);
    EXPECT_FALSE(s.game.StopGame);
    EXPECT_FALSE(s.game.Running);
}

TEST(GameLoop, TrainingNeverEndsByItselfAndKeepsScoresAtZero) {
    ScriptedGame s;
    s.game.Options.HumanPlays = false;
    int hands = 0;
    struct TrainingView : tests::RecordingView {
        int* hands;
        Game* game;
        void TrainingHandDone(const Game&) override {
            if (++*hands == 300)
                game->StopGame = true;
        }
    } view;
    view.hands = &hands;
    Game game(view, s.ai, Random(3));
    view.game = &game;
    game.Options = s.game.Options;
    game.NewGame = true;
    NewDeal(game);
    PlayGame(game);
    EXPECT_EQ(hands, 300);
    EXPECT_TRUE(view.Victories.empty());
    EXPECT_EQ(view.Pauses, 0);
    EXPECT_EQ(view.HumanTurns, 0);
    EXPECT_EQ(game.TeamScores[1].Total, 0);
    EXPECT_EQ(game.TeamScores[2].Total, 0);
}

// "End Game" at a wait: the hand in play stops there, the fresh deal is untouched, and the next
// game starts with one bidding.
TEST(GameLoop, EndGameDuringAWaitAbandonsTheHandCleanly) {
    enum class At { HumanTurn, Pause, Collection };
    for (At at : {At::HumanTurn, At::Pause, At::Collection}) {
        ScriptedGame s;
        s.game.Options.FirstHandBidsItself = false;
        int waits = 0;
        auto endAtThirdWait = [&] {
            if (++waits == 3)
                EndGame(s.game);
        };
        (at == At::HumanTurn ? s.view.OnHumanTurn
         : at == At::Pause   ? s.view.OnPause
                             : s.view.OnCollect) = endAtThirdWait;
        NewDeal(s.game);
        PlayGame(s.game);

        EXPECT_EQ(s.view.GamesFinished, 1);
        EXPECT_EQ(s.view.BoardsCleared, 1);
        EXPECT_EQ(s.ai.Biddings, 1);
        // Ended at the third wait: no trick is collected, and none played, after that.
        const int pauses = at == At::HumanTurn ? s.view.Pauses : 3;
        EXPECT_EQ(s.view.Pauses, pauses) << "no trick played after the end";
        EXPECT_EQ(s.view.Collected, at == At::Pause ? 2 : pauses) << "no trick collected after the end";
        EXPECT_EQ(TricksTaken(s.game), 0) << "nothing of the old hand counts in the fresh deal";
        for (int n = 1; n <= kDeckSize; ++n)
            EXPECT_FALSE(s.game.Deck[std::size_t(n)].Played);
        EXPECT_TRUE(s.game.NewGame);
        EXPECT_FALSE(s.game.Abandoned);
        EXPECT_FALSE(s.game.StopGame);

        // The next game: one bidding for its first hand, not two.
        s.view.OnHumanTurn = nullptr;
        s.view.OnCollect = nullptr;
        const int before = s.ai.Biddings;
        s.view.Pauses = 0;
        s.view.OnPause = [&] {
            if (s.view.Pauses == 13)
                EndGame(s.game);
        };
        PlayGame(s.game);
        EXPECT_EQ(s.ai.Biddings - before, 1);
    }
}

}  // namespace
}  // namespace trickmere
