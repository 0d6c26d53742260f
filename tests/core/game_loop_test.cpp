// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_loop.h"

#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "scripted_game.h"

namespace trickmere {
namespace {

using tests::ScriptedGame;

int TricksTaken(const Game& game) {
    int n = 0;
    for (int s = 1; s <= kSeats; ++s)
        n += game.State.Players[s].Tricks;
    return n;
}

TEST(GameLoop, AWholeInteractiveGameEndsAndResetsTheScoreCard) {
    ScriptedGame s;
    s.game.State.Options.FirstHandBidsItself = false;
    s.game.State.Options.TenForTwo = false;
    s.human.BidToAnswer = 3;
    NewDeal(s.game, s.context);
    s.Play();
    ASSERT_FALSE(s.view.Victories.empty());
    EXPECT_EQ(s.view.GamesFinished, 1);
    EXPECT_GT(s.view.Pauses, 13);
    EXPECT_EQ(s.view.Pauses, s.view.Collected);
    EXPECT_EQ(s.view.Pauses % 13, 0);
    EXPECT_EQ(s.Biddings(), s.view.Pauses / 13);
    EXPECT_EQ(s.game.Sheet.Rows(), 2);
    EXPECT_EQ(s.game.Sheet.Cell(1, 0).Text, "");
    EXPECT_EQ(s.game.State.TeamScores[1].Total, 0);
    EXPECT_EQ(s.game.State.TeamScores[2].Total, 0);
    EXPECT_TRUE(s.game.State.NewGame);
    EXPECT_FALSE(s.game.State.StopGame);
    EXPECT_FALSE(s.game.State.Running);
}

TEST(GameLoop, TrainingNeverEndsByItselfAndKeepsScoresAtZero) {
    ScriptedGame s;
    s.game.State.Options.HumanPlays = false;
    int hands = 0;
    s.view.OnTrainingHand = [&] {
        if (++hands == 300)
            s.game.State.StopGame = true;
    };
    NewDeal(s.game, s.context);
    s.Play();
    EXPECT_EQ(hands, 300);
    EXPECT_TRUE(s.view.Victories.empty());
    EXPECT_EQ(s.view.Pauses, 0);
    EXPECT_EQ(s.human.HumanTurns, 0);
    EXPECT_EQ(s.game.State.TeamScores[1].Total, 0);
    EXPECT_EQ(s.game.State.TeamScores[2].Total, 0);
}

// An observer that says stop ends the game after that hand, and sees every card once.
TEST(GameLoop, AnObserverSeesEveryCardAndMayEndTheGameAfterAHand) {
    struct Counting : GameObserver {
        int Cards = 0;
        int Hands = 0;
        void CardPlayed(const Game&, int, Card) override { ++Cards; }
        bool HandCompleted(const Game&) override { return ++Hands < 5; }
    } counting;
    ScriptedGame s;
    s.game.State.Options.HumanPlays = false;
    s.context.Observer = &counting;
    NewDeal(s.game, s.context);
    s.Play();
    EXPECT_EQ(counting.Hands, 5);
    EXPECT_EQ(counting.Cards, 5 * kDeckSize);
}

// "End Game" at a wait: the hand in play stops there, the fresh deal is untouched, and the next
// game starts with one bidding.
TEST(GameLoop, EndGameDuringAWaitAbandonsTheHandCleanly) {
    enum class At { HumanTurn, Pause, Collection };
    for (At at : {At::HumanTurn, At::Pause, At::Collection}) {
        ScriptedGame s;
        s.game.State.Options.FirstHandBidsItself = false;
        int waits = 0;
        auto endAtThirdWait = [&] {
            if (++waits == 3)
                EndGame(s.game, s.context);
        };
        (at == At::HumanTurn ? s.human.OnHumanTurn
         : at == At::Pause   ? s.view.OnPause
                             : s.view.OnCollect) = endAtThirdWait;
        NewDeal(s.game, s.context);
        s.Play();

        EXPECT_EQ(s.view.GamesFinished, 1);
        EXPECT_EQ(s.view.BoardsCleared, 1);
        EXPECT_EQ(s.Biddings(), 1);
        // Ended at the third wait: no trick is collected, and none played, after that.
        const int pauses = at == At::HumanTurn ? s.view.Pauses : 3;
        EXPECT_EQ(s.view.Pauses, pauses) << "no trick played after the end";
        EXPECT_EQ(s.view.Collected, at == At::Pause ? 2 : pauses) << "no trick collected after the end";
        EXPECT_EQ(TricksTaken(s.game), 0) << "nothing of the old hand counts in the fresh deal";
        for (int seat = 1; seat <= kSeats; ++seat)
            EXPECT_EQ(s.game.State.Players[seat].Hand, s.game.State.Players[seat].Dealt) << "a fresh deal";
        EXPECT_EQ(s.game.State.Gone, 0u);
        EXPECT_TRUE(s.game.State.NewGame);
        EXPECT_FALSE(s.game.State.Abandoned);
        EXPECT_FALSE(s.game.State.StopGame);

        // The next game: one bidding for its first hand, not two.
        s.human.OnHumanTurn = nullptr;
        s.view.OnCollect = nullptr;
        const int before = s.Biddings();
        s.view.Pauses = 0;
        s.view.OnPause = [&] {
            if (s.view.Pauses == 13)
                EndGame(s.game, s.context);
        };
        s.Play();
        EXPECT_EQ(s.Biddings() - before, 1);
    }
}

}  // namespace
}  // namespace trickmere
