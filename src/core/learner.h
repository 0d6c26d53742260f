// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the learned win rates bring to a game: the spade-strength test of each sorted hand,
// the bid a hand's rates add up to, and learning from every finished trick. The layer that
// keeps the rates implements it; the core only calls it where the rules say.

#include "core/table_state.h"

namespace trickmere {

class Learner {
  public:
    virtual ~Learner() = default;

    virtual bool CheckSpadeHeavy(const TableState& state, int seat) const = 0;
    // The bid the seat's rates add up to, 0..13.
    virtual int RateHand(const TableState& state, int seat) const = 0;
    // Learns from the finished trick in TableState::Trick.
    virtual void UpdateWinRates(const TableState& state) = 0;
};

// Knows nothing and learns nothing: every hand rates 0 and none is spade-heavy.
class NoLearning final : public Learner {
  public:
    bool CheckSpadeHeavy(const TableState&, int) const override { return false; }
    int RateHand(const TableState&, int) const override { return 0; }
    void UpdateWinRates(const TableState&) override {}
};

}  // namespace trickmere
