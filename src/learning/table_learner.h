// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learned win-rate table as the game loop's learner: bids and the spade-strength test
// from its rates, and every finished trick counted into it.

#include "core/learner.h"

namespace trickmere {

struct WinRateTable;

class TableLearner final : public Learner {
  public:
    explicit TableLearner(WinRateTable& table) : table_(table) {}

    bool CheckSpadeHeavy(const TableState& state, int seat) const override;
    int RateHand(const TableState& state, int seat) const override;
    void UpdateWinRates(const TableState& state) override;

    WinRateTable& Table() { return table_; }

  private:
    WinRateTable& table_;
};

}  // namespace trickmere
