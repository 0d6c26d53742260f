// SPDX-License-Identifier: GPL-3.0-or-later
// What a decision of the Expert costs at its default strength, on one core: every bid and
// card of its seat over whole seeded hands, the mean and the slowest decision reported.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/tables.h"
#include "expert/expert_player.h"
#include "learning/table_learner.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"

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

// The Expert with each decision timed.
class TimedExpert final : public SeatPlayer {
  public:
    explicit TimedExpert(const WinRateTable& rates) : expert_(rates, 7) {}

    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView& view) override {
        const auto start = Clock::now();
        const std::optional<Card> card = expert_.ChooseCard(game, seat, position, view);
        Count(start);
        return card;
    }
    int ChooseBid(const Game& game, int seat, int ratedBid, GameView& view) override {
        const auto start = Clock::now();
        const int bid = expert_.ChooseBid(game, seat, ratedBid, view);
        Count(start);
        return bid;
    }

    std::int64_t decisions = 0;
    double totalMs = 0, slowestMs = 0;

  private:
    using Clock = std::chrono::steady_clock;
    void Count(Clock::time_point start) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++decisions;
        totalMs += ms;
        slowestMs = std::max(slowestMs, ms);
    }

    ExpertPlayer expert_;
};

// Hands with an Expert at seat 1 and learners elsewhere, the options dialog's defaults with
// every hand bid; one hand per iteration.
void BM_ExpertDecision(benchmark::State& state) {
    WinRateTable table = TrainedTable();
    TableLearner learner(table);
    TimedExpert expert(table);
    ComputerPlayer learnerSeat;
    SilentView view;
    GameContext context{view, learner, {&expert, &learnerSeat, &learnerSeat, &learnerSeat}};
    Game game{Random(11)};
    InitTables(game);
    game.State.Options = GameOptions::DialogDefaults();
    game.State.Options.FirstHandBidsItself = false;
    game.State.Interactive = true;
    game.State.NewGame = true;
    NewDeal(game, context);
    for (auto _ : state) {
        for (int t = 1; t <= kHandSize; ++t)
            benchmark::DoNotOptimize(PlayTrick(game, context));
        state.PauseTiming();
        NewDeal(game, context);
        game.State.NewHand = true;
        state.ResumeTiming();
    }
    state.counters["ms_per_decision"] = expert.decisions ? expert.totalMs / double(expert.decisions) : 0.0;
    state.counters["slowest_ms"] = expert.slowestMs;
    state.counters["decisions"] = double(expert.decisions);
}
BENCHMARK(BM_ExpertDecision)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace trickmere
