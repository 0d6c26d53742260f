// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/kept_files.h"

namespace trickmere {

void KeptFiles::Write(const SavedGame* saved) {
    if (!game_)
        return;
    if (saved) {
        gameBehind_ = !game_->Save(*saved);
        // The save just written holds this very table: both files say the same.
        if (!gameBehind_)
            table_.SaveIfDue(learned_);
        return;
    }
    // A kept game that could not be removed would be played on with its own older table.
    gameBehind_ = !game_->Discard();
    if (!gameBehind_)
        table_.SaveWinRates(learned_);
}

void KeptFiles::HandPlayed() {
    if (!gameBehind_)
        table_.SaveIfDue(learned_);
}

bool KeptFiles::AtExit() {
    if (gameBehind_)
        return false;
    // A copy that never writes (another one holds the table) has nothing to fail.
    return table_.SaveWinRates(learned_) || !table_.SaveFailing();
}

FileProblem KeptFiles::LossAtExit() const {
    if (gameBehind_ && game_)
        return game_->LossAtExit();
    return table_.LossAtExit();
}

}  // namespace trickmere
