// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim: the headless trainer, the deal replayer and the match of computer levels.

#include <cstdio>
#include <string_view>

#include "sim/arguments.h"
#include "sim/commands.h"

namespace {

// Printed both as the answer to --help and after an error, so it ends with its own newline and
// neither use adds one.
constexpr char kUsage[] =
    "usage: trickmere-sim train [--hands N] [--seed S] [--table PATH] [--lowest-club-first 0|1]\n"
    "       trickmere-sim replay FILE\n"
    "       trickmere-sim analyze [--jobs J] FILE...\n"
    "       trickmere-sim match --games N --seed S --team1 LEVEL --team2 LEVEL\n"
    "                           [--table PATH] [--ending-score 500] [--jobs J] [--expert-deals N]\n"
    "                           [--expert-solve-from CARDS] [--bidding]\n"
    "         LEVEL: learner, expert or expert-v1 (the Expert before it solved its deals and\n"
    "                bid its own tricks)\n"
    "       trickmere-sim COMMAND --help   what a command's options are\n";

}  // namespace

// Picks the command by its first word and returns that command's status as the process's own.
// Usage that was asked for goes to standard output with status 0; after a mistake it goes to
// standard error with status 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string_view command = argv[1];
    if (trickmere::sim::AsksForHelp(command)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Skips the program's name and the command word, so that a command finds its first argument at
    // argv[0].
    if (command == "train")
        return trickmere::sim::RunTrain(argc - 2, argv + 2);
    if (command == "replay")
        return trickmere::sim::RunReplay(argc - 2, argv + 2);
    if (command == "analyze")
        return trickmere::sim::RunAnalyze(argc - 2, argv + 2);
    if (command == "match")
        return trickmere::sim::RunMatch(argc - 2, argv + 2);
    // The precision given to %.*s must be an int, hence the cast. A leading dash picks the
    // wording: "-x" is an unknown option, "play" an unknown command.
    std::fprintf(stderr, "trickmere-sim: %s %.*s\n%s",
                 command.starts_with("-") ? "unknown option" : "unknown command", int(command.size()),
                 command.data(), kUsage);
    return 2;
}
