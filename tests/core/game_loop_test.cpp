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

// A seat that bids what it is told and answers the blind-nil question as it is told,
// counting the questions.
class BlindAnswering : public tests::FirstCardPlayer {
  public:
    bool Blind = false;
    int Asked = 0;
    bool ChooseBlindNil(const Game&, int, GameView&) override {
        ++Asked;
        return Blind;
    }
};

// Blind nil is asked of the seats that may bid it, before the bidding, and a seat that takes it
// is not asked its bid; a 0 is a nil only under the nil rule.
TEST(GameLoop, TheBiddingUnderTheNilRules) {
    struct Case {
        const char* what;
        bool nil, blindNil;
        int own, theirs;
        bool blind;
        int asked;
        NilBid seat1, seat2;
    } cases[] = {
        {"no house rules: a 0 is a 0", false, false, 0, 300, true, 0, NilBid::None, NilBid::None},
        {"nil on: a 0 is a nil", true, false, 0, 300, true, 0, NilBid::Nil, NilBid::None},
        {"blind nil open to team one only", true, true, 0, 100, true, 2, NilBid::Blind, NilBid::None},
        {"blind nil declined", true, true, 0, 100, false, 2, NilBid::Nil, NilBid::None},
        {"99 behind: nobody is asked", true, true, 1, 100, true, 0, NilBid::Nil, NilBid::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedGame s;
        BlindAnswering answering;
        answering.Blind = c.blind;
        answering.BidEach = 0;
        s.computer.BidEach = 4;
        s.context.Players[1] = s.context.Players[3] = &answering;
        s.context.Players[2] = s.context.Players[4] = &s.computer;
        s.game.State.Options.Nil = c.nil;
        s.game.State.Options.BlindNil = c.blindNil;
        s.game.State.TeamScores[1].Total = std::int16_t(c.own);
        s.game.State.TeamScores[2].Total = std::int16_t(c.theirs);
        s.game.State.Players[1].Nil = NilBid::Nil;  // left from an earlier hand: cleared
        CollectBids(s.game, s.context);
        EXPECT_EQ(answering.Asked, c.asked);
        EXPECT_EQ(s.game.State.Players[1].Nil, c.seat1);
        EXPECT_EQ(s.game.State.Players[3].Nil, c.seat1);
        EXPECT_EQ(s.game.State.Players[2].Nil, c.seat2);
        EXPECT_EQ(s.game.State.Players[2].Bid, 4);
        // A blind nil bidder is never asked for its bid.
        EXPECT_EQ(answering.Biddings, c.seat1 == NilBid::Blind ? 0 : 1);
    }
}

TEST(GameLoop, ABidOutsideTheRangeIsHeldToIt) {
    ScriptedGame s;
    s.computer.BidEach = 20;
    s.context.Players[1] = &s.computer;
    CollectBids(s.game, s.context);
    EXPECT_EQ(s.game.State.Players[2].Bid, kHandSize);
}

}  // namespace
}  // namespace trickmere
