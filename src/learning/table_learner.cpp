// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/table_learner.h"

#include "learning/bidding.h"
#include "learning/win_rate_table.h"

namespace trickmere {

// Passes the learner's calls to free functions of the same names, all on the one referenced table,
// so later ratings see each counted trick.
bool TableLearner::CheckSpadeHeavy(const TableState& state, int seat) const {
    // Unqualified, the member would hide the free function.
    return trickmere::CheckSpadeHeavy(state, table_, seat);
}

int TableLearner::RateHand(const TableState& state, int seat) const {
    return trickmere::RateHand(state, table_, seat);
}

void TableLearner::UpdateWinRates(const TableState& state) {
    trickmere::UpdateWinRates(state, table_);
}

}  // namespace trickmere
