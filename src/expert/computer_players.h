// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer player for a seat at a chosen level: what the game, the replayer and the match
// seat wherever the computer plays.

#include <cstdint>
#include <memory>

#include "core/seat_player.h"
#include "expert/computer_level.h"
#include "expert/expert_player.h"

namespace trickmere {

struct WinRateTable;

// The seed of the Expert at seat when a table's Experts sample from seed: each seat its own,
// the same in the game, the replayer and the match, so that a hand played in one plays the
// same in the others.
constexpr std::uint64_t ExpertSeatSeed(std::uint64_t seed, int seat) {
    return seed * 8 + std::uint64_t(seat);
}

// The Expert's strength at the game's table: the default, its solved deals shared among up to
// four of the machine's cores. The choice is the same as on one; a slow card comes sooner.
ExpertStrength TableStrength();

// The learner (the rule-list choosers and the rated bid) or an Expert reading rates and
// sampling from seed.
std::unique_ptr<SeatPlayer> MakeComputerPlayer(ComputerLevel level, const WinRateTable& rates,
                                               std::uint64_t seed, ExpertStrength strength = {});

}  // namespace trickmere
