// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/bidding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/step.h"
#include "game_fixture.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"

namespace trickmere {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Seat 1 holds the cards with stat indexes 1..13, so rates[k] is the rate of hand card k+1.
class RateHandTest : public testing::Test, protected tests::TableGame {
  protected:
    RateHandTest() { GiveHand(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}); }

    int Bid(const std::vector<float>& rates) {
        WinRateTable table;
        for (std::size_t k = 0; k < rates.size(); ++k)
            table(int(k) + 1).Rate = rates[k];
        return RateHand(game.State, table, 1);
    }
};

TEST_F(RateHandTest, RoundsTheSingleSumHalfToEven) {
    struct Case {
        const char* name;
        std::vector<float> rates;
        int bid;
    };
    const std::vector<Case> cases = {
        {"all zero", {}, 0},
        {"thirteen halves make 6.5", std::vector<float>(13, 0.5f), 6},
        {"7.5", {1, 1, 1, 1, 1, 1, 1, 0.5f}, 8},
        {"0.5", {0.5f}, 0},
        {"1.5", {1, 0.5f}, 2},
        {"just over a half", {0.5f, 0.0001f}, 1},
        {"thirteen ones", std::vector<float>(13, 1.0f), 13},
        // Rounded at each addition these reach exactly 7.5; their exact sum is just below.
        {"single precision at each step",
         {0.7f, 0.2f, 0.9f, 0.7f, 0.3f, 0.7f, 0.7f, 0.9f, 0.2f, 0.9f, 0.3f, 0.9f, 0.1f},
         8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bid(c.rates), c.bid) << c.name;
}

// A damaged or hand-edited file may hold any bit pattern as a rate.
TEST_F(RateHandTest, DamagedRatesStillBidZeroToThirteen) {
    struct Case {
        const char* name;
        std::vector<float> rates;
        int bid;
    };
    const std::vector<Case> cases = {
        {"NaN counts nothing", {kNaN, 1, 1}, 2},
        {"all NaN", std::vector<float>(13, kNaN), 0},
        {"infinite", {kInf}, 13},
        {"minus infinite", {-kInf, 1, 1}, 0},
        {"both infinities", {kInf, -kInf, 1}, 0},
        {"huge", {3e38f, 3e38f}, 13},
        {"above one", std::vector<float>(13, 1.6f), 13},
        {"negative", {-0.4f, 0.2f}, 0},
        {"smallest denormal", {std::numeric_limits<float>::denorm_min()}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bid(c.rates), c.bid) << c.name;
}

// The stored rate is what bids, whatever the counts beside it say, until the card's next update.
TEST_F(RateHandTest, StoredRatesBidEvenWhenTheirCountsDisagree) {
    WinRateTable stored;
    for (int k = 1; k <= kHandSize; ++k)
        stored(k) = {10, 10, 0.0f};  // counts say 1.0 each
    stored(1).Rate = 0.75f;
    stored(2) = {0, 40, 1.0f};  // counts say 0
    const WinRateBytes bytes = EncodeWinRates(stored);
    const WinRateTable loaded = DecodeWinRates(bytes.data(), bytes.size());
    EXPECT_EQ(RateHand(game.State, loaded, 1), 2);
}

TEST(RoundHalfToEven, IgnoresTheRoundingMode) {
    EXPECT_EQ(RoundHalfToEven(0.0f), 0);
    EXPECT_EQ(RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(RoundHalfToEven(3.5f), 4);
    EXPECT_EQ(RoundHalfToEven(12.5f), 12);
    EXPECT_EQ(RoundHalfToEven(12.50001f), 13);
    EXPECT_EQ(RoundHalfToEven(13.0f), 13);
}

class SpadeHeavyTest : public testing::Test, protected tests::TableGame {
  protected:
    // Seat 2 holds `spades` spades (stat 1 up) and side cards from the clubs (stat 14 up);
    // the rates go to those cards in hand order.
    bool Heavy(int spades, const std::vector<float>& spadeRates, const std::vector<float>& otherRates) {
        Player& p = game.State.Players[2];
        p = Player{};
        for (int i = 0; i < spades; ++i)
            p.Dealt |= SetOf(ByStat(1 + i));
        for (int i = 0; i < kHandSize - spades; ++i)
            p.Dealt |= SetOf(ByStat(14 + i));
        p.Hand = p.Dealt;
        WinRateTable table;
        for (std::size_t i = 0; i < spadeRates.size(); ++i)
            table(1 + int(i)).Rate = spadeRates[i];
        for (std::size_t i = 0; i < otherRates.size(); ++i)
            table(14 + int(i)).Rate = otherRates[i];
        return CheckSpadeHeavy(game.State, table, 2);
    }
};

TEST_F(SpadeHeavyTest, SixSpadesWhoseRatesOutweighTheRest) {
    EXPECT_TRUE(Heavy(6, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}));  // 2.0 against 1.5
    EXPECT_FALSE(Heavy(6, {0.5f, 0.5f, 0.4f}, {0.5f, 0.5f, 0.5f}));       // 1.4 against 1.5
    EXPECT_TRUE(Heavy(6, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}));        // a tie is enough
    EXPECT_FALSE(Heavy(5, {1, 1, 1, 1, 1}, {}));                          // five spades never
    EXPECT_FALSE(Heavy(7, {}, {}));                                       // all zero never
    EXPECT_TRUE(Heavy(13, {0.1f}, {}));
}

// A hand's bidding through the step function, from the hand's set-up to its first card.
struct HandBiddingTest : testing::Test, tests::TableGame {
    HandBiddingTest() {
        for (int s = 1; s <= kSeats; ++s) {
            const int first = (s - 1) * kHandSize + 1;
            GiveHand(s, {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7,
                         first + 8, first + 9, first + 10, first + 11, first + 12});
            for (int k = 0; k < kHandSize; ++k)
                table(first + k).Rate = 0.25f * float(s);  // bids 3, 6, 10, 13
        }
        game.State.FirstLeader = 4;
        game.Step = StepPosition{Stage::TrickStart, SetUp::NewHand};
    }

    // Answers every bid wait, the user's with userBid and the others' as the computer does;
    // returns the waits.
    std::vector<Awaiting> Bidding(int userBid) {
        StepContext context{learner};
        std::vector<Awaiting> waits;
        Awaiting a = Advance(game, Input::Ask(), context);
        while (a.What == Awaiting::Kind::Bid) {
            waits.push_back(a);
            const int bid = a.Human ? userBid : computer.ChooseBid(game, a.Seat, a.RatedBid);
            a = Advance(game, Input::BidOf(bid), context);
        }
        EXPECT_EQ(a.What, Awaiting::Kind::Card) << "the hand's first card follows its bidding";
        return waits;
    }

    WinRateTable table;
    TableLearner learner{table};
    ComputerPlayer computer;
};

TEST_F(HandBiddingTest, EachSeatTakesTheBidItsHandRatesAndTheUserAnswersItsOwn) {
    game.State.Interactive = game.State.Options.HumanPlays = true;
    const std::vector<Awaiting> waits = Bidding(9);
    ASSERT_EQ(waits.size(), 4u);
    const int expected[] = {0, 9, 6, 10, 13};
    for (int s = 1; s <= kSeats; ++s) {
        EXPECT_EQ(waits[std::size_t(s - 1)].Seat, s);
        EXPECT_EQ(waits[std::size_t(s - 1)].Human, s == 1) << "the user is asked once, for seat 1";
        EXPECT_EQ(waits[std::size_t(s - 1)].RatedBid, expected[s] == 9 ? 3 : expected[s]);
        EXPECT_EQ(game.State.Players[s].Bid, expected[s]) << s;
    }
    EXPECT_EQ(game.HumanBid, 9);
}

TEST_F(HandBiddingTest, InTrainingSeatOneBidsLikeTheOthers) {
    game.State.Options.HumanPlays = false;
    for (const Awaiting& a : Bidding(9))
        EXPECT_FALSE(a.Human);
    EXPECT_EQ(game.State.Players[1].Bid, 3);
    EXPECT_EQ(game.HumanBid, 0);
}

}  // namespace
}  // namespace trickmere
