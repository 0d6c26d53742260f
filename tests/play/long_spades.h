// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learner for play tests that need spade-heavy hands without a trained table.

#include "core/learner.h"
#include "core/player.h"

namespace trickmere::tests {

// Five spades or more make a hand spade-heavy, so spade leads and the top-spade note come up.
class LongSpades final : public Learner {
  public:
    bool CheckSpadeHeavy(const TableState& state, int seat) const override {
        return FirstNonSpade(state.Players[seat]) >= 6;
    }
    int RateHand(const TableState&, int) const override { return 0; }
    void UpdateWinRates(const TableState&) override {}
};

}  // namespace trickmere::tests
