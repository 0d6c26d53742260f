// SPDX-License-Identifier: GPL-3.0-or-later
// What a hand's result is worth to a team: its own score first, the opponents' held down
// after, and a game ended counted beside both.

#include <gtest/gtest.h>

#include "expert/hand_outcome.h"

namespace trickmere::tests {
namespace {

TEST(HandOutcome, HandScoreFollowsTheScoreCard) {
    struct Case {
        int bid, tricks;
        bool sandbags, unbid;
        int score;
    };
    const Case cases[] = {
        {7, 9, true, false, 72},  {7, 9, false, false, 70}, {7, 7, true, false, 70},
        {7, 6, true, false, -70}, {0, 0, true, false, 0},   {0, 3, true, false, 3},
        {0, 3, false, false, 0},  {0, 8, true, true, 80},   {4, 5, true, true, 50},
    };
    for (const Case& c : cases) {
        HandRules rules;
        rules.Sandbags = c.sandbags;
        rules.Unbid = c.unbid;
        EXPECT_EQ(HandScore(c.bid, c.tricks, rules), c.score)
            << c.bid << " bid, " << c.tricks << " taken, sandbags " << c.sandbags << ", unbid " << c.unbid;
    }
}

TEST(HandOutcome, MakingTheBidComesFirstThenTheOvertricksThenSettingTheOpponents) {
    const HandRules rules;
    const GameTotals totals;
    // Made with the opponents set beats made with them making theirs, which beats our own
    // bid set even when theirs is set too.
    const double makeAndSet = HandWorth(5, 8, 6, 5, rules, totals);
    const double makeOnly = HandWorth(5, 6, 6, 7, rules, totals);
    const double bothSet = HandWorth(8, 6, 8, 7, rules, totals);
    EXPECT_GT(makeAndSet, makeOnly);
    EXPECT_GT(makeOnly, bothSet);
    // An overtrick that costs the opponents nothing is still worth having with sandbags on.
    EXPECT_GT(HandWorth(5, 7, 2, 6, rules, totals), HandWorth(5, 6, 2, 7, rules, totals));
}

TEST(HandOutcome, EndingTheGameCountsBesideThePoints) {
    HandRules rules;
    rules.EndingScore = 500;
    // 60 points either way, but only one of them wins the game.
    const double wins = HandWorth(6, 6, 4, 7, rules, GameTotals{450, 300});
    const double short_ = HandWorth(6, 6, 4, 7, rules, GameTotals{430, 300});
    EXPECT_NEAR(wins - short_, kGameWeight, 1e-9);
    // The opponents reaching 500 ahead of us is a loss.
    EXPECT_LT(HandWorth(3, 3, 5, 10, rules, GameTotals{100, 460}),
              HandWorth(3, 3, 5, 10, rules, GameTotals{100, 400}));
    // Ten tricks in an unbid first hand win at once with "10 For 2".
    rules.Unbid = true;
    rules.FirstHand = true;
    EXPECT_NEAR(HandWorth(0, 10, 0, 3, rules, {}) - HandWorth(0, 9, 0, 4, rules, {}),
                10 + 10 * kOpponentWeight + kGameWeight, 1e-9);
}

}  // namespace
}  // namespace trickmere::tests
