// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/resumed_table.h"

namespace trickmere {

// One larger count settles it: a file with 12 plays in an entry against 11 kept is ahead, even if
// its other entries are lower.
bool TableBehind(const WinRateTable& file, const WinRateTable& kept) {
    for (int k = 1; k <= kStatEntries; ++k)
        if (file(k).Plays > kept(k).Plays || file(k).Wins > kept(k).Wins)
            return false;
    return true;
}

const WinRateTable& ResumedTable(const WinRateTable& file, const WinRateTable& kept) {
    return TableBehind(file, kept) ? kept : file;
}

}  // namespace trickmere
