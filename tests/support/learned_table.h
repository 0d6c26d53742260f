// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rates a table could have learned: high cards and spades win more often, so that the seats
// bid and the score card fills as in a real game.

#include <algorithm>

#include "learning/win_rate_table.h"

namespace trickmere::tests {

inline WinRateTable SomewhatLearnedTable() {
    WinRateTable table;
    for (int i = 1; i <= 52; ++i) {
        const int rank = (i - 1) % 13;
        table(i).Plays = 40;
        table(i).Wins = i <= 13 ? 40 - 3 * rank : std::max(0, 36 - 6 * rank);
        table(i).Rate = float(table(i).Wins) / float(table(i).Plays);
    }
    return table;
}

}  // namespace trickmere::tests
