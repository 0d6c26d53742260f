// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim: the headless trainer, the deal replayer and the match of computer levels.

#include <cstdio>
#include <cstring>

#include "sim/commands.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: trickmere-sim train [--hands N] [--seed S] [--table PATH] [--lowest-club-first 0|1]\n"
        "       trickmere-sim replay FILE\n"
        "       trickmere-sim analyze [--jobs J] FILE...\n"
        "       trickmere-sim match --games N --seed S --team1 LEVEL --team2 LEVEL\n"
        "                           [--table PATH] [--ending-score 500] [--jobs J] [--expert-deals N]\n"
        "                           [--expert-solve-from CARDS]\n"
        "         LEVEL: learner, expert or expert-v1 (the Expert before it solved its deals)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    if (std::strcmp(argv[1], "train") == 0)
        return trickmere::sim::RunTrain(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "replay") == 0)
        return trickmere::sim::RunReplay(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "analyze") == 0)
        return trickmere::sim::RunAnalyze(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "match") == 0)
        return trickmere::sim::RunMatch(argc - 2, argv + 2);
    return Usage();
}
