// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table learned by training from empty, as the game learns it: the seed makes it the same
// table every run.

#include <cstdint>

#include "learning/training.h"
#include "learning/win_rate_table.h"

namespace trickmere::tests {

inline WinRateTable TrainedTable(std::uint64_t seed, std::int64_t hands = 3000) {
    WinRateTable table;
    TrainingRun run(table, seed);
    run.Play(hands);
    return table;
}

}  // namespace trickmere::tests
