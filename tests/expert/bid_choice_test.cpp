// SPDX-License-Identifier: GPL-3.0-or-later
// The bid taken from hands played out.

#include <gtest/gtest.h>

#include <vector>

#include "expert/bid_choice.h"

namespace trickmere::tests {
namespace {

TEST(BidChoice, BidsWhatTheTeamSurelyTakesLessThePartnersBid) {
    // Every deal gives the team 7 tricks and the partner bids 3: a bid of 4 makes 7 exactly.
    const std::vector<BidSample> samples(20, BidSample{7, 3, 5});
    EXPECT_EQ(BestBid(samples, HandRules{}, GameTotals{}), 4);
}

TEST(BidChoice, AnUncertainTrickIsBidOnlyWhenItIsLikely) {
    // The team takes 6 or 7 tricks of 20 deals. Bidding the seventh gains 9 points when it
    // comes and loses 130 when it does not: worth it 19 times in 20, not 3 times in 4.
    auto samples = [](int sevens) {
        std::vector<BidSample> s;
        for (int i = 0; i < 20; ++i)
            s.push_back({i < sevens ? 7 : 6, 2, 4});
        return s;
    };
    EXPECT_EQ(BestBid(samples(19), HandRules{}, GameTotals{}), 5);
    EXPECT_EQ(BestBid(samples(15), HandRules{}, GameTotals{}), 4);
}

TEST(BidChoice, NoSamplesBidNothing) {
    EXPECT_EQ(BestBid({}, HandRules{}, GameTotals{}), 0);
}

}  // namespace
}  // namespace trickmere::tests
