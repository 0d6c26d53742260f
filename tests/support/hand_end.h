// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table as a hand's last trick left it, kept as the hand is completed, with the game ended
// there: the step function deals the next hand at once.

#include <optional>

#include "core/game.h"
#include "core/game_observer.h"

namespace trickmere::tests {

class HandEnd final : public GameObserver {
  public:
    bool HandCompleted(const Game& game) override {
        State = game.State;
        return false;
    }

    std::optional<TableState> State;
};

}  // namespace trickmere::tests
