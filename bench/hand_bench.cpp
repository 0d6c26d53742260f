// SPDX-License-Identifier: GPL-3.0-or-later
// What a training hand costs beside a bare hand of Spades, measured in the same run, and a
// signature of a fixed seeded run that changes whenever the play or the learning does.
//
// The bare hand is the least any hand must do: shuffle, deal 13 to each seat, sort, and
// play 13 tricks of each seat's first legal card under the trump rule. A training hand is
// the game's own: deal and sort with the spade-strength test, bidding, the choosers, the
// play memory and learning from every trick, through the step function.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/deal.h"
#include "core/game.h"
#include "core/first_card_player.h"
#include "core/game_observer.h"
#include "core/learner.h"
#include "core/random.h"
#include "core/step.h"
#include "core/tables.h"
#include "core/trick.h"
#include "learning/table_file.h"
#include "learning/table_learner.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"
#include "play/choosers.h"
#include "play/playout.h"
#include "support/allocation_counter.h"

namespace trickmere {
namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------
// The bare hand
// ---------------------------------------------------------------------------------------

// Cards are 0..51: suit = card / 13 with spades 0, rank = card % 13 with the ace 0, so a
// smaller rank beats a larger one and sorting the numbers sorts a hand spades first.
class BareHand {
  public:
    explicit BareHand(std::uint64_t seed) : rng_(seed) {
        for (int c = 0; c < 52; ++c)
            deck_[std::size_t(c)] = std::uint8_t(c);
    }

    // Plays one hand; returns a number that depends on every trick, so none is optimised away.
    std::uint32_t Play() {
        for (int i = 51; i > 0; --i)
            std::swap(deck_[std::size_t(i)], deck_[std::size_t(rng_.Between(0, i))]);
        for (int s = 0; s < 4; ++s) {
            auto& hand = hands_[std::size_t(s)];
            std::copy_n(deck_.begin() + 13 * s, 13, hand.begin());
            std::sort(hand.begin(), hand.end());
            played_[std::size_t(s)].fill(false);
        }
        std::uint32_t result = 0;
        int leader = rng_.Between(0, 3);
        for (int trick = 0; trick < 13; ++trick) {
            int led = -1;
            int winner = leader;
            int winning = 0;
            for (int k = 0; k < 4; ++k) {
                const int s = (leader + k) % 4;
                const int card = PlayFirstLegal(s, led);
                if (k == 0) {
                    led = card / 13;
                    winning = card;
                } else if (Beats(card, winning, led)) {
                    winner = s;
                    winning = card;
                }
            }
            leader = winner;
            result = result * 31 + std::uint32_t(winning);
        }
        return result;
    }

  private:
    int PlayFirstLegal(int seat, int led) {
        const auto& hand = hands_[std::size_t(seat)];
        auto& played = played_[std::size_t(seat)];
        int pick = -1;
        for (int k = 0; k < 13; ++k) {
            if (played[std::size_t(k)])
                continue;
            if (pick < 0)
                pick = k;
            if (hand[std::size_t(k)] / 13 == led) {
                pick = k;
                break;
            }
        }
        played[std::size_t(pick)] = true;
        return hand[std::size_t(pick)];
    }

    static bool Beats(int card, int winning, int led) {
        const int suit = card / 13;
        const int winningSuit = winning / 13;
        if (suit == led)
            return winningSuit == led && card < winning;
        if (suit == 0)
            return winningSuit != 0 || card < winning;
        return false;
    }

    Random rng_;
    std::array<std::uint8_t, 52> deck_{};
    std::array<std::array<std::uint8_t, 13>, 4> hands_{};
    std::array<std::array<bool, 13>, 4> played_{};
};

// The same bare play through the core's own deal, sort and step function, with a stand-in
// that plays the first legal card and learns nothing: what the rules of the deal cost before
// any strategy or learning.
class CoreBareHand {
  public:
    explicit CoreBareHand(std::uint64_t seed) : game_(Random(seed)) {
        InitTables(game_);
        game_.State.Interactive = false;
        game_.State.FirstLeader = 1;
        // Scores are kept only in interactive play, so the game never reaches its end.
        game_.State.Options.EndingScore = 500;
        NewDeal(game_, context_);
        game_.Step = StepPosition{Stage::TrickStart, SetUp::NewHand};
    }

    // Plays one hand, its set-up and bidding first; the next one is dealt as it ends.
    std::uint32_t Play() {
        winners_.Result = 0;
        Awaiting a = Advance(game_, next_, context_);
        for (; a.What == Awaiting::Kind::Bid || a.What == Awaiting::Kind::Card; a = Advance(game_, next_, context_)) {
            next_ = a.What == Awaiting::Kind::Bid ? Input::BidOf(player_.ChooseBid(game_, a.Seat, a.RatedBid))
                                                  : Input::CardOf(player_.ChooseCard(game_, a.Seat, a.Position));
        }
        next_ = Input::Continue();
        return winners_.Result;
    }

  private:
    // Folds every trick's winner into a number.
    struct Winners final : GameObserver {
        void TrickWon(const Game&, int winner) override { Result = Result * 31 + std::uint32_t(winner); }
        std::uint32_t Result = 0;
    };

    NoLearning learning_;
    tests::FirstCardPlayer player_;
    Winners winners_;
    Game game_;
    StepContext context_{learning_, nullptr, &winners_};
    Input next_ = Input::Ask();
};

// ---------------------------------------------------------------------------------------
// The training hand, as trickmere-sim train plays it
// ---------------------------------------------------------------------------------------

// The simulator's per-hand work around the step function: the clock, the save when due.
class TrainingBench {
  public:
    explicit TrainingBench(std::uint64_t seed)
        : file_(dir_.filePath(QStringLiteral("Bidding.hst")), {}), run_(table_, seed) {
        file_.LoadWinRates(table_);
    }

    // Plays hands hands; returns the allocations made between the first and the last.
    long Play(std::int64_t hands) {
        long first = 0;
        long last = 0;
        run_.Play(hands, [&](std::int64_t done) {
            if (done % kHandsPerClockReading == 0)
                file_.SaveIfDue(table_, Clock::now());
            if (done == 1)
                first = tests::Allocations();
            if (done == hands)
                last = tests::Allocations();
            return true;
        });
        return last - first;
    }

    const WinRateTable& Table() const { return table_; }

  private:
    QTemporaryDir dir_;
    WinRateTable table_;
    TableFile file_;
    TrainingRun run_;
};

constexpr std::int64_t kBatch = 1000;

void BM_BareHand(benchmark::State& state) {
    BareHand hand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(hand.Play());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareHand);

void BM_CoreBareHand(benchmark::State& state) {
    CoreBareHand hand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(hand.Play());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoreBareHand);

void BM_TrainingHand(benchmark::State& state) {
    TrainingBench training(1);
    long allocs = 0;
    while (state.KeepRunningBatch(kBatch))
        allocs += training.Play(kBatch);
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs"] = double(allocs);
    if (allocs != 0)
        state.SkipWithError("a training hand allocated");
}
BENCHMARK(BM_TrainingHand);

// The three kinds of hand in alternation, so that the ratios come from the same conditions:
// "ratio" is a training hand over the bare hand; "ratio_core" over the bare play through the
// core, which shows what strategy and learning add to the rules of the deal. The bare hand is
// small enough that where the linker happens to place it moves its time by several percent, so
// a change to the engine is judged by training_us across alternating runs of both binaries, not
// by the ratio alone.
void BM_TrainingOverBare(benchmark::State& state) {
    BareHand bare(2);
    CoreBareHand coreBare(2);
    TrainingBench training(2);
    Clock::duration bareTime{};
    Clock::duration coreTime{};
    Clock::duration trainingTime{};
    std::int64_t hands = 0;
    std::uint32_t sink = 0;
    while (state.KeepRunningBatch(kBatch)) {
        const auto t0 = Clock::now();
        for (std::int64_t i = 0; i < kBatch; ++i)
            sink += bare.Play();
        const auto t1 = Clock::now();
        for (std::int64_t i = 0; i < kBatch; ++i)
            sink += coreBare.Play();
        const auto t2 = Clock::now();
        training.Play(kBatch);
        const auto t3 = Clock::now();
        bareTime += t1 - t0;
        coreTime += t2 - t1;
        trainingTime += t3 - t2;
        hands += kBatch;
    }
    benchmark::DoNotOptimize(sink);
    const auto perHand = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / double(hands);
    };
    state.counters["bare_us"] = perHand(bareTime);
    state.counters["core_bare_us"] = perHand(coreTime);
    state.counters["training_us"] = perHand(trainingTime);
    state.counters["ratio"] = perHand(trainingTime) / perHand(bareTime);
    state.counters["ratio_core"] = perHand(trainingTime) / perHand(coreTime);
}
BENCHMARK(BM_TrainingOverBare)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------
// A copy of the state against a card choice
// ---------------------------------------------------------------------------------------

// Mid-hand states of seeded training games: trick 5, the second card to play, some cards gone
// and voids shown, as a player that looks ahead would copy them.
std::vector<TableState> MidHandStates(int count) {
    WinRateTable table;
    TrainingRun(table, 5).Play(200);  // rates worth bidding and heavy spades by
    TableLearner learner(table);
    std::vector<TableState> states;
    Random seeds(11);
    while (int(states.size()) < count) {
        TableState state(Random(seeds.Next()));
        DealHand(state, learner);
        state.Leader = std::uint8_t(state.Rng.Between(1, kSeats));
        state.TrickNumber = 1;
        state.Options.LowestClubFirst = true;
        for (int trick = 1; trick <= 4; ++trick) {
            StartTrick(state);
            for (int k = 1; k <= kSeats; ++k) {
                const int seat = SeatToPlay(state);
                PlayCard(state, seat, ChooseForPosition(state, seat, k).Card);
            }
            FinishTrick(state);
        }
        StartTrick(state);
        const int leader = state.Leader;
        PlayCard(state, leader, ChooseForPosition(state, leader, 1).Card);
        states.push_back(state);
    }
    return states;
}

// The whole state copied, as a simulating player copies it thousands of times a decision.
void BM_CopyState(benchmark::State& state) {
    const std::vector<TableState> states = MidHandStates(64);
    std::size_t i = 0;
    for (auto _ : state) {
        TableState copy = states[i++ & 63];
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(sizeof(TableState));
}
BENCHMARK(BM_CopyState);

// One card choice on such a state: the second hand's chooser.
void BM_CardChoice(benchmark::State& state) {
    const std::vector<TableState> states = MidHandStates(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const TableState& s = states[i++ & 63];
        benchmark::DoNotOptimize(ChooseForPosition(s, NextSeatOf(s.Leader), 2));
    }
}
BENCHMARK(BM_CardChoice);

// A copy played out to the end of its hand with the choosers for every seat.
void BM_CopyAndPlayOut(benchmark::State& state) {
    const std::vector<TableState> states = MidHandStates(64);
    std::size_t i = 0;
    for (auto _ : state) {
        TableState copy = states[i++ & 63];
        PlayOutHand(copy);
        benchmark::DoNotOptimize(copy.Players[1].Tricks);
    }
}
BENCHMARK(BM_CopyAndPlayOut);

// The copy and the choice side by side in one run, from the same states.
void BM_CopyOverChoice(benchmark::State& state) {
    const std::vector<TableState> states = MidHandStates(64);
    constexpr int kReps = 4096;
    Clock::duration copyTime{};
    Clock::duration choiceTime{};
    std::int64_t reps = 0;
    int sink = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int r = 0; r < kReps; ++r) {
            TableState copy = states[std::size_t(r & 63)];
            benchmark::DoNotOptimize(copy);
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        for (int r = 0; r < kReps; ++r) {
            const TableState& s = states[std::size_t(r & 63)];
            sink += ChooseForPosition(s, NextSeatOf(s.Leader), 2).Card.Id();
        }
        const auto t2 = Clock::now();
        copyTime += t1 - t0;
        choiceTime += t2 - t1;
        reps += kReps;
    }
    benchmark::DoNotOptimize(sink);
    const auto each = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / double(reps);
    };
    state.counters["copy_ns"] = each(copyTime);
    state.counters["choice_ns"] = each(choiceTime);
    state.counters["copy_over_choice"] = each(copyTime) / each(choiceTime);
    state.counters["bytes"] = double(sizeof(TableState));
}
BENCHMARK(BM_CopyOverChoice);

// ---------------------------------------------------------------------------------------
// Signature
// ---------------------------------------------------------------------------------------

// FNV-1a of the stored table after 1000 hands from zero with seed 1: the same number on
// every machine and build until the deal, the play or the learning changes.
void BM_SeededSignature(benchmark::State& state) {
    for (auto _ : state) {
        WinRateTable table;
        TrainingRun(table, 1).Play(1000);
        std::uint32_t hash = 2166136261u;
        for (unsigned char b : EncodeWinRates(table))
            hash = (hash ^ b) * 16777619u;
        std::int64_t plays = 0;
        std::int64_t wins = 0;
        for (int k = 1; k <= kStatEntries; ++k) {
            plays += table(k).Plays;
            wins += table(k).Wins;
        }
        char label[96];
        std::snprintf(label, sizeof label, "table fnv1a %08x plays %lld wins %lld", hash,
                      static_cast<long long>(plays), static_cast<long long>(wins));
        state.SetLabel(label);
    }
}
BENCHMARK(BM_SeededSignature)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trickmere
