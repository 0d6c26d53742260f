// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer players of a table, seat by seat at the level each is given: the learner's
// rule lists and learned bids, or the Expert. Every play is recorded and every trick learned
// as the game always does, whoever plays.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/intelligence.h"
#include "expert/computer_level.h"
#include "expert/expert_player.h"

namespace trickmere {

struct WinRateTable;

// What the decisions of the timed seats cost.
struct DecisionTimes {
    std::int64_t Count = 0;
    double TotalMs = 0;
    double SlowestMs = 0;
};

class SeatedComputers : public Intelligence {
  public:
    // Each expert seat samples from a generator seeded by seed and its seat.
    SeatedComputers(WinRateTable& table, const std::array<ComputerLevel, 5>& levels, std::uint64_t seed,
                    ExpertStrength strength = {});

    Card ChooseCard(Game& game, int seat, int position, bool& forced) override;
    void PlayCard(Game& game, int seat, const Card& card) override;
    bool CheckSpadeHeavy(const Game& game, int seat) override;
    // Every seat's bid at its own level, all four at once; nobody is asked.
    void CollectBids(Game& game) override;
    void UpdateWinRates(Game& game) override;
    void HandCompleted(Game& game) override;

    int HandsPlayed() const { return hands_; }

    ComputerLevel LevelOf(int seat) const { return levels_[std::size_t(seat)]; }
    // The expert seats' decisions when any seat is an expert, every seat's otherwise.
    const DecisionTimes& Times() const { return times_; }

  private:
    bool Timed(int seat) const;
    void Count(std::chrono::steady_clock::time_point start);

    WinRateTable& table_;
    std::array<ComputerLevel, 5> levels_;
    std::array<std::unique_ptr<ExpertPlayer>, 5> experts_;
    bool anyExpert_ = false;
    DecisionTimes times_;
    int hands_ = 0;
};

}  // namespace trickmere
