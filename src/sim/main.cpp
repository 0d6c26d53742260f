// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim: the headless trainer and the deal replayer.

#include <cstdio>
#include <cstring>

#include "sim/commands.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: trickmere-sim train [--hands N] [--seed S] [--table PATH] [--lowest-club-first 0|1]\n"
                 "       trickmere-sim replay FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (std::strcmp(argv[1], "train") == 0) return trickmere::sim::RunTrain(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "replay") == 0) return trickmere::sim::RunReplay(argc - 2, argv + 2);
    return Usage();
}
