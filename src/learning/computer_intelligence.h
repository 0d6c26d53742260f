// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player as the game loop sees it: the rule-list choosers, the play memory,
// bidding from the learned table, and learning from every trick.

#include <functional>

#include "core/intelligence.h"

namespace trickmere {

struct WinRateTable;

class ComputerIntelligence : public Intelligence {
  public:
    explicit ComputerIntelligence(WinRateTable& table) : table_(table) {}

    Card ChooseCard(Game& game, int seat, int position, bool& forced) override;
    void PlayCard(Game& game, int seat, const Card& card) override;
    bool CheckSpadeHeavy(const Game& game, int seat) override;
    void CollectBids(Game& game) override;
    void UpdateWinRates(Game& game) override;
    void HandCompleted(Game& game) override;

    // Run after every completed hand (the owner saves the table from here now and then).
    void SetHandCompletedHook(std::function<void(Game&)> hook) { handCompleted_ = std::move(hook); }

    WinRateTable& Table() { return table_; }

  private:
    WinRateTable& table_;
    std::function<void(Game&)> handCompleted_;
};

}  // namespace trickmere
