// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which kept game the next start plays on, and with which learned table.

#include <optional>

#include "savegame/save_point.h"

namespace trickmere {

struct WinRateTable;

struct ResumeChoice {
    std::optional<SavedGame> Game;
    // The kept game is one the table cannot play on: it is to be set aside as damaged.
    bool Damaged = false;
};

// Only an interactive game in play is played on. Its table is the one it kept, unless the
// table's own file has learned since what the game never saw (the simulator trained it): that
// learning stays, and the cards of the hand can no longer be taken back into the old one.
ResumeChoice ChooseResume(std::optional<SavedGame> kept, const WinRateTable& fileTable);

}  // namespace trickmere
