// SPDX-License-Identifier: GPL-3.0-or-later
// The solver deal by deal: what each of the benchmark's whole deals costs, the spread of those
// costs (mean, median, 90th percentile, worst), and the answers, so that two builds can be
// compared for speed and checked for the same results.
//   trickmere_solver_probe [--club] [--fresh] [--deals N] [--each] [--only I] [--wall] [--bits B]
//                          [--cards C]
//     --club   the deals with lowest-club-first (the benchmark's second set)
//     --fresh  every deal from an empty table, not the table carried as the benchmark has it
//     --deals  how many of the set's deals (200 unless told; the benchmark times the first 20)
//     --each   a line per deal: its index, team 1's tricks, milliseconds and nodes
//     --only   only deal I of the set (for a profiler), from an empty table
//     --wall   time by the clock on the wall, not by the processor time the probe was given
//              (on a loaded machine the wall counts the turns of other processes too)
//     --bits   the solver's table holds 2^B positions (the solver's own default unless told)
//     --cards  positions of C cards a seat, each card the leader may lead weighed (CardTricks,
//              as the Expert asks of its sampled deals) instead of the deal solved; with the
//              spread of the positions searched, which a held solve is measured against

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "solver/double_dummy.h"
#include "solver/solver_table.h"

namespace trickmere {
namespace {

struct Spread {
    double Mean = 0, Median = 0, P90 = 0, Worst = 0;
};

Spread SpreadOf(std::vector<double> ms) {
    Spread out;
    if (ms.empty())
        return out;
    std::sort(ms.begin(), ms.end());
    for (const double m : ms)
        out.Mean += m;
    out.Mean /= double(ms.size());
    const std::size_t n = ms.size();
    out.Median = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    out.P90 = ms[std::min(n - 1, (n * 9 + 9) / 10 - 1)];
    out.Worst = ms.back();
    return out;
}

void Print(const char* what, const std::vector<double>& ms) {
    const Spread s = SpreadOf(ms);
    std::printf("%-10s deals %3zu  mean %9.2f  median %8.2f  p90 %9.2f  worst %9.2f ms\n", what, ms.size(),
                s.Mean, s.Median, s.P90, s.Worst);
}

int Run(int argc, char** argv) {
    bool club = false, fresh = false, each = false, wall = false, byCard = false;
    int count = 200, only = -1, bits = 0, cards = kHandSize;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--club") == 0)
            club = true;
        else if (std::strcmp(argv[i], "--fresh") == 0)
            fresh = true;
        else if (std::strcmp(argv[i], "--each") == 0)
            each = true;
        else if (std::strcmp(argv[i], "--wall") == 0)
            wall = true;
        else if (std::strcmp(argv[i], "--deals") == 0 && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--bits") == 0 && i + 1 < argc)
            bits = std::clamp(std::atoi(argv[++i]), 8, 26);
        else if (std::strcmp(argv[i], "--cards") == 0 && i + 1 < argc) {
            cards = std::clamp(std::atoi(argv[++i]), 1, kHandSize);
            byCard = true;
        }
        else {
            std::fprintf(stderr, "usage: %s [--club] [--fresh] [--deals N] [--each] [--only I] [--wall] [--bits B] [--cards C]\n",
                         argv[0]);
            return 2;
        }
    }
    // The benchmark's own deals: the same seeds.
    Random rng(club ? 2027 : 2026);
    std::vector<TableState> deals;
    for (int i = 0; i < std::max(count, only + 1); ++i)
        deals.push_back(tests::RandomPosition(rng, cards, club));
    DoubleDummy solver = bits > 0 ? DoubleDummy(bits) : DoubleDummy();
    std::vector<double> ms, nodes;
    for (int i = 0; i < int(deals.size()); ++i) {
        if (only >= 0 && i != only)
            continue;
        if (fresh)
            solver.Clear();
        const std::uint64_t before = solver.Nodes();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        // By card: the most the leader's team takes with any card, the deal's value to it.
        int tricks = 0;
        if (byCard) {
            const auto each = solver.CardTricks(deals[std::size_t(i)]);
            tricks = *std::max_element(each.begin(), each.end());
        } else {
            tricks = solver.Tricks(deals[std::size_t(i)], 1);
        }
        const double took =
            wall ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
                 : double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
        ms.push_back(took);
        nodes.push_back(double(solver.Nodes() - before) / 1000.0);
        if (each || only >= 0)
            std::printf("deal %3d  tricks %2d  %9.2f ms  %11llu nodes\n", i, tricks, took,
                        static_cast<unsigned long long>(solver.Nodes() - before));
    }
    if (only < 0) {
        Print("first 20",
              std::vector<double>(ms.begin(), ms.begin() + std::min<std::ptrdiff_t>(20, ms.size())));
        Print("all", ms);
        const Spread n = SpreadOf(nodes);
        std::printf("positions searched, thousands: mean %.1f  median %.1f  p90 %.1f  worst %.1f\n", n.Mean,
                    n.Median, n.P90, n.Worst);
    }
    return 0;
}

}  // namespace
}  // namespace trickmere

int main(int argc, char** argv) {
    return trickmere::Run(argc, argv);
}
