// SPDX-License-Identifier: GPL-3.0-or-later
// What the double-dummy solver costs on one core: a whole deal at its first trick, with and
// without lowest-club-first, the table carried from deal to deal as the Expert and the
// analysis use it, and from an empty table.

#include <benchmark/benchmark.h>

#include <vector>

#include "solver/double_dummy.h"
#include "solver/solver_table.h"

namespace trickmere {
namespace {

std::vector<TableState> Deals(int size, bool clubRule) {
    Random rng(clubRule ? 2027 : 2026);
    std::vector<TableState> deals;
    for (int i = 0; i < 200; ++i)
        deals.push_back(tests::RandomPosition(rng, size, clubRule));
    return deals;
}

void Solve(benchmark::State& bench, int size, bool clubRule, bool emptyTable) {
    const std::vector<TableState> deals = Deals(size, clubRule);
    DoubleDummy solver;
    std::size_t next = 0;
    std::uint64_t nodes = 0;
    for (auto _ : bench) {
        if (emptyTable) {
            bench.PauseTiming();
            solver.Clear();
            bench.ResumeTiming();
        }
        const std::uint64_t before = solver.Nodes();
        benchmark::DoNotOptimize(solver.Tricks(deals[next], 1));
        nodes += solver.Nodes() - before;
        next = (next + 1) % deals.size();
    }
    bench.counters["nodes"] = benchmark::Counter(double(nodes), benchmark::Counter::kAvgIterations);
}

// The first deals of the set, one each an iteration.
void BM_WholeDeal(benchmark::State& bench) {
    Solve(bench, kHandSize, false, false);
}
void BM_WholeDealLowestClubFirst(benchmark::State& bench) {
    Solve(bench, kHandSize, true, false);
}
void BM_WholeDealEmptyTable(benchmark::State& bench) {
    Solve(bench, kHandSize, false, true);
}
// Ten cards a seat (trick 4), where the Expert's play-outs start to use it.
void BM_TenCards(benchmark::State& bench) {
    Solve(bench, 10, false, false);
}
void BM_EightCards(benchmark::State& bench) {
    Solve(bench, 8, false, false);
}

// Every card of the seat to play, as the Expert asks of each sampled deal: positions of nine
// to twelve cards a seat, part of the trick played, with the Expert's table size, carried.
void BM_CardTricks(benchmark::State& bench) {
    Random rng(2028);
    std::vector<TableState> positions;
    for (int i = 0; i < 200; ++i)
        positions.push_back(tests::RandomPosition(rng, 9 + i % 4, false, rng.Between(0, kSeats - 1)));
    DoubleDummy solver(16);
    std::size_t next = 0;
    std::uint64_t nodes = 0;
    for (auto _ : bench) {
        const std::uint64_t before = solver.Nodes();
        benchmark::DoNotOptimize(solver.CardTricks(positions[next]));
        nodes += solver.Nodes() - before;
        next = (next + 1) % positions.size();
    }
    bench.counters["nodes"] = benchmark::Counter(double(nodes), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_WholeDeal)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WholeDealLowestClubFirst)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WholeDealEmptyTable)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TenCards)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EightCards)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CardTricks)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace trickmere
