// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/resume_policy.h"

#include "learning/win_rate_table.h"
#include "savegame/resumed_table.h"

namespace trickmere {

// Hands back the kept game to play on, marks one that is over or not interactive as Damaged
// instead, and gives an empty choice when none was kept.
ResumeChoice ChooseResume(std::optional<SavedGame> kept, const WinRateTable& fileTable) {
    ResumeChoice choice;
    if (!kept)
        return choice;
    const Game& game = kept->Now.GameAt;
    if (!game.State.Interactive || !game.Running()) {
        choice.Damaged = true;
        return choice;
    }
    if (!TableBehind(fileTable, kept->Now.Table)) {
        kept->Now.Table = fileTable;
        // Going back to an earlier point would load its own older table.
        kept->TakeBack.clear();
    }
    choice.Game = std::move(kept);
    return choice;
}

}  // namespace trickmere
