// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/match_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace trickmere::sim {

// Turns a match's win count into a 95% range and the one line that reports it; SummaryLine calls
// WinInterval and scales its 0..1 bounds to percent.
Interval WinInterval(int wins, int games) {
    // No games tell nothing, so the range is all of 0..1; past this point n is never zero.
    if (games <= 0)
        return {0, 1};
    constexpr double z = 1.959963984540054;  // the normal quantile of 97.5%
    const double n = games;
    const double p = wins / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // Rounding may carry a bound just past 0 or 1. 5 wins of 10 give about 0.237 to 0.763.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string SummaryLine(int wins, int games, double meanDecisionMs, double slowestDecisionMs) {
    const Interval range = WinInterval(wins, games);
    const double share = games > 0 ? 100.0 * wins / games : 0.0;
    char line[200];
    std::snprintf(line, sizeof line,
                  "team1 won %d of %d games (%.1f%%), 95%% interval [%.1f%%, %.1f%%]; mean decision %.2f ms, "
                  "slowest %.2f ms",
                  wins, games, share, 100 * range.Low, 100 * range.High, meanDecisionMs, slowestDecisionMs);
    return line;
}

}  // namespace trickmere::sim
