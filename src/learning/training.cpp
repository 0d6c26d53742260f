// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/training.h"

#include "core/deal.h"
#include "core/game_observer.h"
#include "core/tables.h"

namespace trickmere {

namespace {

// Counts the hands and ends the game when the run has played enough or afterHand says stop.
class HandCounter final : public GameObserver {
  public:
    HandCounter(std::int64_t hands, const TrainingRun::AfterHand& afterHand)
        : hands_(hands), afterHand_(afterHand) {}

    bool HandCompleted(const Game&) override {
        ++played_;
        return (!afterHand_ || afterHand_(played_)) && played_ < hands_;
    }
    std::int64_t Played() const { return played_; }

  private:
    std::int64_t hands_;
    const TrainingRun::AfterHand& afterHand_;
    std::int64_t played_ = 0;
};

}  // namespace

TrainingRun::TrainingRun(WinRateTable& table, std::uint64_t seed)
    : learner_(table),
      game_(Random(seed)),
      context_{learner_} {
    // What the board does when its window loads.
    InitTables(game_);
    game_.State.Interactive = true;
    const GameOptions options = GameOptions::DialogDefaults();
    game_.State.Options = options;
    game_.HumanName = options.HumanName;
    game_.State.Options.HumanPlays = false;
}

std::int64_t TrainingRun::Play(std::int64_t hands, const AfterHand& afterHand) {
    if (hands <= 0)
        return 0;
    HandCounter counter(hands, afterHand);
    context_.Observer = &counter;
    // "Start Game": a fresh deal, then the game until the counter stops it.
    NewDeal(game_, context_);
    const SeatArray<SeatPlayer*> players{{&computer_, &computer_, &computer_, &computer_}};
    PlayToEnd(game_, context_, players, Input::Begin(), [](const EventList&) {});
    context_.Observer = nullptr;
    return counter.Played();
}

}  // namespace trickmere
