// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/computer_players.h"

#include <algorithm>
#include <thread>

#include "play/computer_player.h"

namespace trickmere {

// Sets how many threads an Expert gets at the table and builds the player for a level.
ExpertStrength TableStrength() {
    ExpertStrength strength;
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1;
    // 16 becomes 4.
    strength.Threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    return strength;
}

std::unique_ptr<SeatPlayer> MakeComputerPlayer(ComputerLevel level, const WinRateTable& rates,
                                               std::uint64_t seed, ExpertStrength strength) {
    if (level == ComputerLevel::Expert)
        return std::make_unique<ExpertPlayer>(rates, seed, strength);
    return std::make_unique<ComputerPlayer>();
}

}  // namespace trickmere
