// SPDX-License-Identifier: GPL-3.0-or-later
// What a decision of the Expert costs at its default strength, on one core: every bid and
// card of its seat over whole seeded hands, the mean and the slowest decision reported.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/tables.h"
#include "expert/seated_computers.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"

namespace trickmere {
namespace {

// A table that has learned for a while, as a player's has.
const WinRateTable& TrainedTable() {
    static const WinRateTable table = [] {
        WinRateTable t;
        TrainingRun run(t, 1);
        run.Play(20000);
        return t;
    }();
    return table;
}

// Hands with an Expert at seat 1 and learners elsewhere, the options dialog's defaults; one
// hand per iteration, every decision of seat 1 timed.
void BM_ExpertDecision(benchmark::State& state) {
    WinRateTable table = TrainedTable();
    SeatedComputers computers(
        table, {ComputerLevel::Learner, ComputerLevel::Expert, ComputerLevel::Learner, ComputerLevel::Learner,
                ComputerLevel::Learner},
        7);
    HeadlessView view;
    Game game(view, computers, Random(11));
    InitTables(game);
    game.Options = GameOptions::DialogDefaults();
    // Every hand bid and scored: the first hand of a game goes unbid otherwise.
    game.Options.FirstHandBidsItself = false;
    game.Options.HumanPlays = true;
    game.Interactive = true;
    game.NewGame = true;
    NewDeal(game);
    for (auto _ : state) {
        for (int t = 1; t <= kHandSize; ++t)
            benchmark::DoNotOptimize(PlayTrick(game));
        state.PauseTiming();
        NewDeal(game);
        game.NewHand = true;
        state.ResumeTiming();
    }
    const DecisionTimes& times = computers.Times();
    state.counters["ms_per_decision"] = times.Count ? times.TotalMs / double(times.Count) : 0.0;
    state.counters["slowest_ms"] = times.SlowestMs;
    state.counters["decisions"] = double(times.Count);
}
BENCHMARK(BM_ExpertDecision)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace trickmere
