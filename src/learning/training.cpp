// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/training.h"

#include "core/deal.h"
#include "core/game_loop.h"
#include "core/tables.h"

namespace trickmere {

TrainingRun::TrainingRun(WinRateTable& table, std::uint64_t seed)
    : ai_(table), game_(view_, ai_, Random(seed)) {
    // What the board does when its window loads.
    InitTables(game_);
    game_.Interactive = true;
    game_.NewGame = true;
    game_.Options = GameOptions::DialogDefaults();
    game_.Options.HumanPlays = false;
}

std::int64_t TrainingRun::Play(std::int64_t hands, const AfterHand& afterHand) {
    if (hands <= 0)
        return 0;
    std::int64_t played = 0;
    ai_.SetHandCompletedHook([&](Game& game) {
        ++played;
        const bool goOn = (!afterHand || afterHand(played)) && played < hands;
        if (!goOn)
            game.StopGame = true;
    });
    // "Start Game": a fresh deal, then the game loop until the hook stops it.
    NewDeal(game_);
    PlayGame(game_);
    ai_.SetHandCompletedHook({});
    return played;
}

}  // namespace trickmere
