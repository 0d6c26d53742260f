// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/computer_players.h"

#include "play/computer_player.h"

namespace trickmere {

std::unique_ptr<SeatPlayer> MakeComputerPlayer(ComputerLevel level, const WinRateTable& rates,
                                               std::uint64_t seed, ExpertStrength strength) {
    if (level == ComputerLevel::Expert)
        return std::make_unique<ExpertPlayer>(rates, seed, strength);
    return std::make_unique<ComputerPlayer>();
}

}  // namespace trickmere
