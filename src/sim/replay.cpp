// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim replay FILE: plays the deals of a replay file and prints their events.
#include <iostream>

#include "sim/commands.h"
#include "sim/replay_player.h"

namespace trickmere::sim {

int RunReplay(int argc, char** argv) {
    if (argc != 1) {
        std::cerr << "usage: trickmere-sim replay FILE\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    return ReplayFile(argv[0], std::cout, std::cerr);
}

}  // namespace trickmere::sim
