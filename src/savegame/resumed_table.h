// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which learned table a resumed game plays on. The saved game carries the table as it stood
// at its moment; the table's own file is written at other moments (every half minute between
// hands, at the end). Taking the file's table could learn a trick twice (the file may be
// behind the game: the game replays the tricks since) or lose one; taking the game's keeps
// both exact. Only a file that has learned something the game never saw (trained by the
// simulator since, say) is kept as it is, for that learning is the user's too.

#include "learning/win_rate_table.h"

namespace trickmere {

// Every count of file is at most the kept table's: the file is the same table, behind or equal.
bool TableBehind(const WinRateTable& file, const WinRateTable& kept);

// The table to play the resumed game with.
const WinRateTable& ResumedTable(const WinRateTable& file, const WinRateTable& kept);

}  // namespace trickmere
