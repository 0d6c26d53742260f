// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Headless training: four computer seats play hand after hand through the step function, with
// nothing drawn and no pause, exactly as training on the board does, and every trick is
// learned into the table. The simulator and the benchmarks drive it.

#include <cstdint>
#include <functional>

#include "core/game.h"
#include "core/step.h"
#include "learning/table_learner.h"
#include "play/computer_player.h"

namespace trickmere {

struct WinRateTable;

// Headless training looks at the clock, for the autosave and the progress it shows, once in
// this many hands (well under a millisecond): reading it after every hand would cost a
// measurable share of the hand.
inline constexpr std::int64_t kHandsPerClockReading = 64;

class TrainingRun {
  public:
    // Called after every hand with the number of hands played so far in this Play call;
    // false ends the game after that hand.
    using AfterHand = std::function<bool(std::int64_t handsPlayed)>;

    // The options are the options dialog's defaults with training chosen; the game's
    // randomness comes from seed alone.
    TrainingRun(WinRateTable& table, std::uint64_t seed);
    TrainingRun(const TrainingRun&) = delete;
    TrainingRun& operator=(const TrainingRun&) = delete;

    RuleOptions& Options() { return game_.State.Options; }
    Game& GameState() { return game_; }

    // Plays one training game of up to hands hands (fewer when afterHand says stop) and
    // returns the hands played. Allocates nothing per hand.
    std::int64_t Play(std::int64_t hands, const AfterHand& afterHand = {});

  private:
    TableLearner learner_;
    ComputerPlayer computer_;
    Game game_;
    StepContext context_;
};

}  // namespace trickmere
