// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>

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

// --- The house rules ---------------------------------------------------------------------

constexpr NilBid kNo = NilBid::None, kNil = NilBid::Nil, kBlind = NilBid::Blind;

// Team One's hand under the house rules: its two seats' bids, nils and tricks, and the bags it
// carried in; the score and the bags it carries out.
TEST(HouseRuleScoring, OneTeamsHand) {
    struct Case {
        const char* what;
        bool sandbags, bagPenalty;
        TeamHand hand;
        int handScore, nilScore, bags, penalties, carried;
        bool firstMade, secondMade;
    };
    const Case cases[] = {
        {"nil made, the partner's 4 made exactly", true, false, {{0, 4}, {kNil, kNo}, {0, 4}}, 140, 100, 0, 0, 0,
         true, false},
        {"nil made, the partner set", true, false, {{0, 5}, {kNil, kNo}, {0, 3}}, 50, 100, 0, 0, 0, true, false},
        {"nil broken, the partner made with a bag", true, false, {{0, 4}, {kNil, kNo}, {2, 5}}, -100 + 41 + 2,
         -100, 3, 0, 0, false, false},
        {"nil broken, the partner set: its tricks are bags all the same", true, false,
         {{0, 6}, {kNil, kNo}, {3, 4}}, -100 - 60 + 3, -100, 3, 0, 0, false, false},
        {"the nil bidder's tricks never make the partner's bid", true, false, {{0, 5}, {kNil, kNo}, {1, 4}},
         -100 - 50 + 1, -100, 1, 0, 0, false, false},
        {"sandbags off: the nil bidder's tricks are worth nothing", false, false, {{0, 4}, {kNil, kNo}, {2, 6}},
         -100 + 40, -100, 4, 0, 0, false, false},
        {"blind nil made", true, false, {{3, 0}, {kNo, kBlind}, {5, 0}}, 32 + 200, 200, 2, 0, 0, false, true},
        {"blind nil broken", true, false, {{3, 0}, {kNo, kBlind}, {3, 1}}, 30 + 1 - 200, -200, 1, 0, 0, false,
         false},
        {"both seats nil, both made", true, false, {{0, 0}, {kNil, kNil}, {0, 0}}, 200, 200, 0, 0, 0, true, true},
        {"both seats nil, one broken: its tricks are bags", true, false, {{0, 0}, {kNil, kNil}, {0, 2}}, 2, 0, 2, 0,
         0, true, false},
        {"a plain 0 without the nil rule", true, false, {{0, 4}, {kNo, kNo}, {3, 4}}, 43, 0, 3, 0, 0, false, false},
        {"the penalty at exactly 10", true, true, {{3, 4}, {kNo, kNo}, {4, 5}, 0, 8}, 72 - 100, 0, 2, 1, 0, false,
         false},
        {"9 carried stay below it", true, true, {{3, 4}, {kNo, kNo}, {3, 4}, 0, 9}, 70, 0, 0, 0, 9, false, false},
        {"a nil bidder's tricks bring the penalty", true, true, {{0, 4}, {kNil, kNo}, {3, 4}, 0, 8}, -100 + 43 - 100,
         -100, 3, 1, 1, false, false},
        {"bags count toward the penalty with sandbags off", false, true, {{3, 4}, {kNo, kNo}, {5, 6}, 0, 6}, 70 - 100,
         0, 4, 1, 0, false, false},
        {"without the bag penalty nothing is carried", true, false, {{3, 4}, {kNo, kNo}, {5, 6}, 0, 9}, 74, 0, 4, 0,
         0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuleOptions options;
        options.PlayWithSandbags = c.sandbags;
        options.Nil = options.BlindNil = true;
        options.BagPenalty = c.bagPenalty;
        TeamHand hand = c.hand;
        hand.Total = 250;
        const TeamHandScore score = ScoreTeamHand(options, false, hand);
        EXPECT_EQ(score.HandScore, c.handScore);
        EXPECT_EQ(score.Total, 250 + c.handScore);
        EXPECT_EQ(score.NilScore, c.nilScore);
        EXPECT_EQ(score.Bags, c.bags);
        EXPECT_EQ(score.BagPenalties, c.penalties);
        EXPECT_EQ(score.BagsCarried, c.carried);
        EXPECT_EQ(score.Nils[0].Made, c.firstMade);
        EXPECT_EQ(score.Nils[1].Made, c.secondMade);
    }
}

// Every rule's worked example played through the score card as the game loop scores it.
struct HouseRulesFixture : ScoringFixture {
    void SetUp() override {
        ScoringFixture::SetUp();
        game.State.Options.PlayWithSandbags = true;
        game.State.Options.Nil = game.State.Options.BlindNil = game.State.Options.BagPenalty = true;
        game.State.Options.EndingScore = 500;
        game.State.Options.TenForTwo = true;
        game.HumanName = "Ann";
    }
    // Seat by seat: bids (-1 for nil, -2 for blind nil) and tricks.
    void Play(std::array<int, 4> bids, std::array<int, 4> tricks) {
        for (int seat = 1; seat <= kSeats; ++seat) {
            Player& p = game.State.Players[seat];
            const int bid = bids[std::size_t(seat - 1)];
            p.Bid = std::uint8_t(bid < 0 ? 0 : bid);
            p.Nil = bid == -1 ? NilBid::Nil : bid == -2 ? NilBid::Blind : NilBid::None;
            p.Tricks = std::uint8_t(tricks[std::size_t(seat - 1)]);
        }
        UpdateScoreCard(game, 0, &events);
        UpdateScoreCard(game, 1, &events);
    }
    int Victories() const {
        return int(std::count_if(events.Events.begin(), events.Events.end(),
                                 [](const GameEvent& e) { return e.Kind == EventKind::Victory; }));
    }
};

TEST_F(HouseRulesFixture, ThePenaltyAcrossTwoHandsAndAGameEndingOnIt) {
    game.State.TeamScores[1].Total = 430;
    // 4 bid, 7 taken: three bags; the nil made.
    Play({-1, 2, 4, 3}, {0, 3, 7, 3});
    EXPECT_EQ(game.State.TeamScores[1].HandScore, 143);
    EXPECT_EQ(game.State.TeamScores[1].Total, 573);
    EXPECT_EQ(game.State.TeamScores[1].Bags, 3);
    EXPECT_EQ(game.State.TeamScores[1].Nils[0], (NilResult{NilBid::Nil, true}));
    EXPECT_EQ(game.Sheet.Cell(1, 0).Text, "+143");
    // Without the bags it would have won; the team carries them into the next hand instead.
    game.State.TeamScores[1].Total = 400;
    game.State.TeamScores[1].Bags = 8;
    Play({3, 4, 4, 2}, {4, 4, 6, 0});  // three more bags: 11, so -100 and 1 carried
    EXPECT_EQ(game.State.TeamScores[1].HandScore, 73 - 100);
    EXPECT_EQ(game.State.TeamScores[1].Total, 373);
    EXPECT_EQ(game.State.TeamScores[1].Bags, 1);
    EXPECT_EQ(game.State.TeamScores[1].BagPenalties, 1);
    EXPECT_EQ(game.State.TeamScores[2].Total, 51 - 60);
    // 470 plus a 42 would end the game; the penalty it brings keeps it going.
    game.State.TeamScores[1].Total = 470;
    game.State.TeamScores[1].Bags = 8;
    Play({2, 4, 2, 4}, {3, 4, 3, 3});
    EXPECT_EQ(game.State.TeamScores[1].Total, 470 + 42 - 100);
    EXPECT_FALSE(CheckGameOver(game, &events));
    EXPECT_EQ(Victories(), 0);
}

TEST_F(HouseRulesFixture, TheFirstHand) {
    // Played without bidding: ten a trick, no nil, no bag.
    game.State.FirstHand = true;
    game.State.Options.FirstHandBidsItself = true;
    Play({0, 0, 0, 0}, {3, 1, 7, 2});
    EXPECT_EQ(game.State.TeamScores[1].HandScore, 100);
    EXPECT_EQ(game.State.TeamScores[1].NilScore, 0);
    EXPECT_EQ(game.State.TeamScores[1].Bags, 0);
    EXPECT_TRUE(CheckGameOver(game, &events));  // 10 for 2
    // Bid: a nil's 100 is not 10 for 2 on its own, with the partner's 0 tricks short of it.
    game.State.TeamScores = {};
    events.Clear();
    game.State.Options.FirstHandBidsItself = false;
    Play({-1, 4, 1, 5}, {0, 5, 0, 8});
    EXPECT_EQ(game.State.TeamScores[1].Total, 100 - 10);
    EXPECT_FALSE(CheckGameOver(game, &events));
    // A nil made beside a partner making 1 reaches 100 in the first hand, and wins it.
    game.State.TeamScores = {};
    Play({-1, 4, 1, 5}, {0, 5, 1, 7});
    EXPECT_EQ(game.State.TeamScores[1].Total, 110);
    EXPECT_TRUE(CheckGameOver(game, &events));
}

// The scored cell keeps the hand's nils by seat and its penalties, the total's cell the bags
// carried on; a first hand's one cell keeps both. With the rules off no cell is marked.
TEST_F(HouseRulesFixture, TheCardKeepsEachHandsNilsPenaltiesAndBags) {
    game.State.TeamScores[1].Bags = 8;
    // Team One: seat 1 makes 4 with two over, seat 3's nil made: ten bags, one penalty.
    // Team Two: seat 2's blind nil broken by one trick, seat 4 makes 3 with three over.
    Play({4, -2, -1, 3}, {6, 1, 0, 6});
    const int scored = game.Sheet.Rows() - 3, total = scored + 1;
    const ScoreCell& one = game.Sheet.Cell(scored, 0);
    EXPECT_EQ(one.Nils[0], NilResult{});
    EXPECT_EQ(one.Nils[1], (NilResult{NilBid::Nil, true}));
    EXPECT_EQ(one.BagPenalties, 1);
    EXPECT_EQ(one.Bags, kNoBags);
    EXPECT_EQ(game.Sheet.Cell(total, 0).Bags, 0);
    const ScoreCell& two = game.Sheet.Cell(scored, 1);
    EXPECT_EQ(two.Nils[0], (NilResult{NilBid::Blind, false}));
    EXPECT_EQ(two.Nils[1], NilResult{});
    EXPECT_EQ(two.BagPenalties, 0);
    EXPECT_EQ(game.Sheet.Cell(total, 1).Bags, 4);
    EXPECT_EQ(game.Sheet.Cell(total, 1).Nils[0], NilResult{});

    // Without the bag penalty there are no bags to carry.
    game.State.Options.BagPenalty = false;
    Play({4, -2, -1, 3}, {6, 1, 0, 6});
    EXPECT_EQ(game.Sheet.Cell(game.Sheet.Rows() - 2, 1).Bags, kNoBags);
    EXPECT_EQ(game.Sheet.Cell(game.Sheet.Rows() - 3, 1).Nils[0], (NilResult{NilBid::Blind, false}));

    // A first hand's single cell is both the score and the total.
    game.State.Options.BagPenalty = true;
    UpdateScoreCard(game, 2, &events);
    game.State.TeamScores = {};
    game.State.FirstHand = true;
    Play({-1, 4, 2, 5}, {0, 5, 2, 6});
    EXPECT_EQ(game.Sheet.Cell(1, 0).Nils[0], (NilResult{NilBid::Nil, true}));
    EXPECT_EQ(game.Sheet.Cell(1, 0).Bags, 0);
    EXPECT_EQ(game.Sheet.Cell(1, 1).Bags, 2);

    // Every house rule off: the cells hold their text, underline and bid alone.
    game.State.Options.Nil = game.State.Options.BlindNil = game.State.Options.BagPenalty = false;
    UpdateScoreCard(game, 2, &events);
    game.State.TeamScores = {};
    for (const bool first : {true, false}) {
        game.State.FirstHand = first;
        Play({0, 4, 2, 5}, {1, 5, 2, 6});
    }
    for (int row = 1; row < game.Sheet.Rows(); ++row)
        for (const ScoreCell& cell : game.Sheet.RowAt(row))
            EXPECT_EQ(cell, (ScoreCell{cell.Text, cell.Underlined, cell.Bid})) << row;
}

TEST_F(HouseRulesFixture, WhoMayBidBlindNil) {
    game.State.TeamScores[1].Total = 120;
    game.State.TeamScores[2].Total = 220;
    EXPECT_TRUE(BlindNilAllowed(game.State, 1));
    EXPECT_TRUE(BlindNilAllowed(game.State, 3));
    EXPECT_FALSE(BlindNilAllowed(game.State, 2));
    game.State.TeamScores[2].Total = 219;
    EXPECT_FALSE(BlindNilAllowed(game.State, 1));
    game.State.TeamScores[2].Total = 300;
    game.State.Options.BlindNil = false;
    EXPECT_FALSE(BlindNilAllowed(game.State, 1));
}

}  // namespace
}  // namespace trickmere
