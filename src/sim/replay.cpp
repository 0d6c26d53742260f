// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim replay FILE: plays the deals of a replay file and prints their events.
#include <iostream>
#include <string_view>

#include "sim/arguments.h"
#include "sim/commands.h"
#include "sim/replay_player.h"

namespace trickmere::sim {

namespace {

constexpr char kUsage[] =
    "usage: trickmere-sim replay FILE\n"
    "  FILE  a replay file, or - for standard input; a pipe will do\n";

}  // namespace

int RunReplay(int argc, char** argv) {
    if (argc == 1 && AsksForHelp(argv[0])) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 1) {
        std::cerr << "trickmere-sim: replay takes one file, or - for standard input\n" << kUsage;
        return 2;
    }
    const std::string_view file = argv[0];
    if (file.size() > 1 && file.starts_with("-")) {
        std::cerr << "trickmere-sim: unknown option " << file << "\n" << kUsage;
        return 2;
    }
    std::ios::sync_with_stdio(false);
    return ReplayFile(argv[0], std::cout, std::cerr);
}

}  // namespace trickmere::sim
