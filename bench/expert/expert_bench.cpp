// SPDX-License-Identifier: GPL-3.0-or-later
// What a decision of the Expert costs at its default strength, on one core: every bid and
// card of its seat over whole seeded hands, the mean and the slowest decision reported.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include "core/deal.h"
#include "core/game.h"
#include "core/step.h"
#include "core/tables.h"
#include "expert/expert_player.h"
#include "learning/bidding.h"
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
    TimedExpert(const WinRateTable& rates, ExpertStrength strength) : expert_(rates, 7, strength) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        const auto start = Clock::now();
        const Choice card = expert_.ChooseCard(game, seat, position);
        cardMs += Count(start);
        ++cards;
        return card;
    }
    int ChooseBid(const Game& game, int seat, int ratedBid) override {
        const auto start = Clock::now();
        const int bid = expert_.ChooseBid(game, seat, ratedBid);
        Count(start);
        return bid;
    }

    std::int64_t decisions = 0, cards = 0;
    double totalMs = 0, slowestMs = 0, cardMs = 0;

  private:
    using Clock = std::chrono::steady_clock;
    double Count(Clock::time_point start) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++decisions;
        totalMs += ms;
        slowestMs = std::max(slowestMs, ms);
        return ms;
    }

    ExpertPlayer expert_;
};

// Hands with an Expert at seat 1 and learners elsewhere, the options dialog's defaults with
// every hand bid; one hand per iteration. With the argument 0 its card deals do not fit the
// cards played, so that what the fitting costs a card shows.
void BM_ExpertDecision(benchmark::State& state) {
    WinRateTable table = TrainedTable();
    TableLearner learner(table);
    ExpertStrength strength;
    strength.CardDealsFitPlay = state.range(0) == 1;
    TimedExpert expert(table, strength);
    ComputerPlayer learnerSeat;
    const SeatArray<SeatPlayer*> players{{&expert, &learnerSeat, &learnerSeat, &learnerSeat}};
    StepContext context{learner};
    Game game{Random(11)};
    InitTables(game);
    game.State.Options = GameOptions::DialogDefaults();
    game.State.Options.FirstHandBidsItself = false;
    NewDeal(game, context);
    // Each iteration plays a hand to its end (the next deal made with it); a game won is
    // followed by a new one.
    Input next = Input::Begin();
    for (auto _ : state) {
        for (Awaiting a = Advance(game, next, context);; a = Advance(game, next, context)) {
            if (a.What == Awaiting::Kind::Bid)
                next = Input::BidOf(players[a.Seat]->ChooseBid(game, a.Seat, a.RatedBid));
            else if (a.What == Awaiting::Kind::Card)
                next = Input::CardOf(players[a.Seat]->ChooseCard(game, a.Seat, a.Position));
            else if (a.What == Awaiting::Kind::Pause)
                next = Input::PauseElapsed();
            else {
                next = a.What == Awaiting::Kind::HandOver ? Input::Continue() : Input::Begin();
                break;
            }
        }
    }
    state.counters["ms_per_decision"] = expert.decisions ? expert.totalMs / double(expert.decisions) : 0.0;
    state.counters["slowest_ms"] = expert.slowestMs;
    state.counters["ms_per_card"] = expert.cards ? expert.cardMs / double(expert.cards) : 0.0;
    state.counters["decisions"] = double(expert.decisions);
}
BENCHMARK(BM_ExpertDecision)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// The last bid of a hand, three made before it: the most deals weighed. A fresh deal each
// iteration; with the argument 1, under nil and the bag penalty, each deal played out twice.
void BM_ExpertLastBid(benchmark::State& state) {
    WinRateTable table = TrainedTable();
    TableLearner learner(table);
    ExpertPlayer expert(table, 7);
    Game game{Random(13)};
    InitTables(game);
    game.State.Options = GameOptions::DialogDefaults();
    game.State.Options.Nil = game.State.Options.BagPenalty = state.range(0) == 1;
    game.State.FirstLeader = game.State.Leader = 1;
    for (auto _ : state) {
        state.PauseTiming();
        DealHand(game.State, learner);
        for (int s = 1; s < kSeats; ++s)
            game.State.Players[s].Bid = RateHand(game.State, table, s);
        state.ResumeTiming();
        benchmark::DoNotOptimize(expert.ChooseBid(game.State, kSeats));
    }
}
BENCHMARK(BM_ExpertLastBid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace trickmere
