// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a match of computer teams comes to: the share of games team 1 won, with the range
// the true share lies in at 95% confidence, and what the decisions cost.

#include <string>

namespace trickmere::sim {

struct Interval {
    double Low = 0;
    double High = 0;
};

// The Wilson score interval for wins of games at 95%: unlike the textbook normal interval it
// stays inside 0..1 and keeps its width near a share of 0 or 1 and for few games.
Interval WinInterval(int wins, int games);

// The match's last line:
// "team1 won W of N games (P%), 95% interval [L%, U%]; mean decision X ms, slowest Y ms".
std::string SummaryLine(int wins, int games, double meanDecisionMs, double slowestDecisionMs);

}  // namespace trickmere::sim
