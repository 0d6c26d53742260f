// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scoring.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/game_events.h"
#include "core/tables.h"

namespace trickmere {
namespace {

// Team One is seats 1 and 3, Team Two seats 2 and 4; each team's bid and tricks go to its
// first seat, the partner keeps zero.
void SetHand(Game& game, int bid1, int tricks1, int bid2, int tricks2) {
    game.State.Players[1].Bid = std::uint8_t(bid1);
    game.State.Players[1].Tricks = std::uint8_t(tricks1);
    game.State.Players[2].Bid = std::uint8_t(bid2);
    game.State.Players[2].Tricks = std::uint8_t(tricks2);
}

struct ScoringFixture : testing::Test {
    Game game{Random(1)};
    EventList events;
    void SetUp() override {
        InitTables(game);
        game.State.FirstHand = false;
    }
    // Scores one hand as the step function does: the bids after the bidding, then the hand.
    void Score(int bid1, int tricks1, int bid2, int tricks2) {
        SetHand(game, bid1, tricks1, bid2, tricks2);
        UpdateScoreCard(game, 0, &events);
        UpdateScoreCard(game, 1, &events);
    }
};

TEST_F(ScoringFixture, HandScores) {
    struct Case {
        int bid, tricks;
        bool sandbags;
        int expected;
    };
    const Case cases[] = {
        {7, 9, true, 72}, {7, 9, false, 70}, {7, 7, true, 70}, {7, 6, true, -70},
        {0, 0, true, 0},  {0, 3, true, 3},   {0, 3, false, 0}, {13, 13, false, 130},
    };
    for (const Case& c : cases) {
        game.State.TeamScores = {};
        game.State.Options.PlayWithSandbags = c.sandbags;
        Score(c.bid, c.tricks, 0, 13 - c.tricks);
        EXPECT_EQ(game.State.TeamScores[1].HandScore, c.expected) << c.bid << "/" << c.tricks;
        EXPECT_EQ(game.State.TeamScores[1].Total, c.expected);
        EXPECT_EQ(game.State.TeamScores[1].Tricks, c.tricks);
    }
}

TEST_F(ScoringFixture, FirstHandThatBidItselfScoresTenATrick) {
    game.State.FirstHand = true;
    game.State.Options.FirstHandBidsItself = true;
    SetHand(game, 0, 8, 0, 5);
    UpdateScoreCard(game, 1, &events);
    EXPECT_EQ(game.State.TeamScores[1].HandScore, 80);
    EXPECT_EQ(game.State.TeamScores[2].HandScore, 50);
    EXPECT_EQ(game.Sheet.Cell(1, 0).Text, "80");
    EXPECT_FALSE(game.Sheet.Cell(1, 0).Underlined);
    EXPECT_EQ(game.Sheet.CurrentRow(), 2);
}

TEST_F(ScoringFixture, CardReadsHeadingFirstHandThenSignedScoresAndTotals) {
    EXPECT_EQ(game.Sheet.Cell(0, 0).Text, "Team One");
    EXPECT_TRUE(game.Sheet.Cell(0, 1).Underlined);
    game.State.FirstHand = true;
    game.State.Options.FirstHandBidsItself = false;
    game.State.Options.PlayWithSandbags = true;
    SetHand(game, 4, 6, 5, 7);
    UpdateScoreCard(game, 0, &events);
    EXPECT_EQ(game.Sheet.Cell(1, 0).Text, "4 ");
    EXPECT_EQ(game.Sheet.Cell(1, 1).Text, "5 ");
    UpdateScoreCard(game, 1, &events);
    EXPECT_EQ(game.Sheet.Cell(1, 0).Text, "42");
    EXPECT_EQ(game.Sheet.Cell(1, 1).Text, "52");
    game.State.FirstHand = false;
    Score(7, 4, 0, 9);  // -70 and +9
    EXPECT_EQ(game.Sheet.Cell(2, 0).Text, "-70");
    EXPECT_EQ(game.Sheet.Cell(2, 1).Text, "+9");
    EXPECT_TRUE(game.Sheet.Cell(2, 0).Underlined);
    EXPECT_EQ(game.Sheet.Cell(3, 0).Text, "-28");
    EXPECT_EQ(game.Sheet.Cell(3, 1).Text, "61");
    EXPECT_FALSE(game.Sheet.Cell(3, 0).Underlined);
    EXPECT_EQ(game.Sheet.Rows(), 5);
    EXPECT_EQ(game.Sheet.CurrentRow(), 4);
    Score(0, 0, 0, 13);
    EXPECT_EQ(game.Sheet.Cell(4, 0).Text, "+0");
    UpdateScoreCard(game, 2, &events);
    EXPECT_EQ(game.Sheet.Rows(), 2);
    EXPECT_EQ(game.Sheet.Cell(1, 0).Text, "");
    EXPECT_EQ(game.Sheet.CurrentRow(), 1);
    // Each change is shown with the card as it then stood.
    ASSERT_EQ(events.Sheets.size(), 7u);
    ASSERT_EQ(events.Events.size(), 7u);
    for (std::size_t i = 0; i < events.Events.size(); ++i) {
        EXPECT_EQ(events.Events[i].Kind, EventKind::ScoreCardChanged);
        EXPECT_EQ(events.Events[i].Index, i);
    }
    EXPECT_EQ(events.Sheets.back(), game.Sheet);
    EXPECT_EQ(events.Sheets[1].Cell(1, 0).Text, "42");
    UpdateScoreCard(game, 3, &events);  // not a mode: nothing happens
    EXPECT_EQ(game.Sheet.Rows(), 2);
    EXPECT_EQ(events.Events.size(), 7u);
}

TEST(ScoreFormats, AsTheCardShowsThem) {
    EXPECT_EQ(FormatBid(7), "7 ");
    EXPECT_EQ(FormatBid(0), "0 ");
    EXPECT_EQ(FormatTotal(70), "70");
    EXPECT_EQ(FormatTotal(-30), "-30");
    EXPECT_EQ(FormatTotal(0), "0");
    EXPECT_EQ(FormatHandScore(60), "+60");
    EXPECT_EQ(FormatHandScore(0), "+0");
    EXPECT_EQ(FormatHandScore(-60), "-60");
}

// Each victory shown names its team and carries both totals, which the game's end then clears.
TEST_F(ScoringFixture, GameEnd) {
    struct Case {
        int total1, total2;
        bool firstHand, tenForTwo;
        bool over;
        std::vector<int> winners;
    };
    const Case cases[] = {
        {500, 500, false, true, true, {1, 2}},
        {510, 520, false, true, true, {2}},
        {499, 300, false, true, false, {}},
        {-30, 600, false, true, true, {2}},
        {100, 30, true, true, true, {1}},
        {94, 13, true, true, false, {}},
        {100, 30, true, false, false, {}},
        {100, 30, false, true, false, {}},  // ten-for-two counts in the first hand only
        {20, 110, true, true, true, {2}},
    };
    for (const Case& c : cases) {
        events.Clear();
        game.State.Options.EndingScore = 500;
        game.State.Options.TenForTwo = c.tenForTwo;
        game.State.FirstHand = c.firstHand;
        game.State.TeamScores[1].Total = std::int16_t(c.total1);
        game.State.TeamScores[2].Total = std::int16_t(c.total2);
        EXPECT_EQ(CheckGameOver(game, &events), c.over) << c.total1 << ":" << c.total2;
        std::vector<int> winners;
        for (const GameEvent& e : events.Events) {
            ASSERT_EQ(e.Kind, EventKind::Victory);
            winners.push_back(e.Seat);
            EXPECT_EQ(e.Totals[0], c.total1);
            EXPECT_EQ(e.Totals[1], c.total2);
        }
        EXPECT_EQ(winners, c.winners) << c.total1 << ":" << c.total2;
    }
    // Without events the test is the same.
    EXPECT_TRUE(CheckGameOver(game, nullptr));
}

TEST_F(ScoringFixture, TenForTwoWithABidOfTen) {
    game.State.FirstHand = true;
    game.State.Options.FirstHandBidsItself = false;
    game.State.Options.TenForTwo = true;
    game.State.Options.EndingScore = 500;
    game.State.Options.PlayWithSandbags = true;
    Score(10, 10, 3, 3);
    EXPECT_TRUE(CheckGameOver(game, &events));
    game.State.TeamScores = {};
    Score(9, 13, 0, 0);
    EXPECT_EQ(game.State.TeamScores[1].Total, 94);
    EXPECT_FALSE(CheckGameOver(game, &events));
}

}  // namespace
}  // namespace trickmere
