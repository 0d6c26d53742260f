// SPDX-License-Identifier: GPL-3.0-or-later
// The match's verdict: the Wilson interval against known figures, and the exact last line.

#include <gtest/gtest.h>

#include "sim/match_summary.h"

namespace trickmere::sim {
namespace {

TEST(MatchSummary, WinIntervalMatchesKnownFigures) {
    struct Case {
        int wins, games;
        double low, high;
    };
    // Worked out apart from the code, from the Wilson formula with z = 1.96.
    const Case cases[] = {
        {50, 100, 0.40383, 0.59617}, {650, 1000, 0.61991, 0.67894}, {0, 10, 0.0, 0.27753},
        {10, 10, 0.72247, 1.0},      {1, 2, 0.09453, 0.90547},
    };
    for (const Case& c : cases) {
        const Interval range = WinInterval(c.wins, c.games);
        EXPECT_NEAR(range.Low, c.low, 1e-4) << c.wins << " of " << c.games;
        EXPECT_NEAR(range.High, c.high, 1e-4) << c.wins << " of " << c.games;
    }
}

TEST(MatchSummary, LastLineHasItsExactForm) {
    EXPECT_EQ(SummaryLine(650, 1000, 4.256, 18.5),
              "team1 won 650 of 1000 games (65.0%), 95% interval [62.0%, 67.9%]; mean decision 4.26 ms, "
              "slowest 18.50 ms");
}

}  // namespace
}  // namespace trickmere::sim
