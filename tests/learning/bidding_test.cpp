// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/bidding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "game_fixture.h"
#include "learning/win_rate_table.h"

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
        return RateHand(game, table, 1);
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
    EXPECT_EQ(RateHand(game, loaded, 1), 2);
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
        std::vector<int> stats;
        for (int i = 0; i < spades; ++i)
            stats.push_back(1 + i);
        for (int i = 0; i < kHandSize - spades; ++i)
            stats.push_back(14 + i);
        Player& p = game.Players[2];
        for (int k = 1; k <= kHandSize; ++k) {
            Card c = ByStat(stats[std::size_t(k - 1)]);
            c.HandPos = std::uint8_t(k);
            p.Hand[std::size_t(k)] = c;
        }
        p.FirstNonSpade = std::uint8_t(spades + 1);
        WinRateTable table;
        for (std::size_t i = 0; i < spadeRates.size(); ++i)
            table(1 + int(i)).Rate = spadeRates[i];
        for (std::size_t i = 0; i < otherRates.size(); ++i)
            table(14 + int(i)).Rate = otherRates[i];
        return CheckSpadeHeavy(game, table, 2);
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

// The view a human bids through: answers with a bid, or closes the dialog without one.
class BiddingView : public SilentView {
  public:
    std::optional<int> AskHumanBid(const Game& game) override {
        ++asked;
        suggestionSeen = game.SuggestedBid;
        return answer;
    }
    std::optional<int> answer;
    int asked = 0;
    int suggestionSeen = -1;
};

struct CollectBidsTest : testing::Test {
    CollectBidsTest() {
        InitTables(game);
        for (int s = 1; s <= kSeats; ++s) {
            Player& p = game.Players[std::size_t(s)];
            for (int k = 1; k <= kHandSize; ++k) {
                p.Hand[std::size_t(k)] = game.Deck[std::size_t((s - 1) * kHandSize + k)];
                table(p.Hand[std::size_t(k)].StatIndex).Rate = 0.25f * float(s);  // bids 3, 6, 10, 13
            }
        }
    }
    BiddingView view;
    StandInIntelligence ai;
    Game game{view, ai, Random(3)};
    WinRateTable table;
};

TEST_F(CollectBidsTest, TheHumanBidsThroughTheViewWithTheComputedSuggestion) {
    game.Interactive = true;
    view.answer = 9;
    CollectBids(game, table);
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(view.suggestionSeen, 3);
    EXPECT_EQ(game.SuggestedBid, 3);
    EXPECT_EQ(game.HumanBid, 9);
    const int expected[] = {0, 9, 6, 10, 13};
    for (int s = 1; s <= kSeats; ++s)
        EXPECT_EQ(game.Players[std::size_t(s)].Bid, expected[s]) << s;

    // The dialog closed without a choice: the previous human bid stands.
    view.answer.reset();
    CollectBids(game, table);
    EXPECT_EQ(game.Players[1].Bid, 9);
}

TEST_F(CollectBidsTest, InTrainingSeatOneBidsLikeTheOthers) {
    game.Interactive = false;
    view.answer = 9;
    CollectBids(game, table);
    EXPECT_EQ(view.asked, 0);
    EXPECT_EQ(game.Players[1].Bid, 3);
}

}  // namespace
}  // namespace trickmere
