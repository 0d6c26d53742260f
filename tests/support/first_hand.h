// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first hand of a seeded game, unbid, played out with one player at every seat while a
// copy of the table learns from it: the hand a test looks into at some seat's turn.

#include <cstdint>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/options.h"
#include "core/seat_player.h"
#include "core/step.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"

namespace trickmere::tests {

inline void PlayFirstHand(std::uint64_t seed, const WinRateTable& rates, SeatPlayer& player) {
    WinRateTable table = rates;
    TableLearner learner(table);
    // The game ends with its first hand.
    struct FirstHand final : GameObserver {
        bool HandCompleted(const Game&) override { return false; }
    } firstHand;
    StepContext context{learner, nullptr, &firstHand};
    Game game{Random(seed)};
    InitTables(game);
    game.State.Options = GameOptions::DialogDefaults();
    game.State.Options.HumanPlays = false;
    game.State.Options.FirstHandBidsItself = false;
    NewDeal(game, context);
    PlayToEnd(game, context, {{&player, &player, &player, &player}}, Input::Begin(), [](const EventList&) {});
}

}  // namespace trickmere::tests
