// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game tells the user, as plain values: the engine says what happened, the board (or
// the simulator, in its own fixed English) puts it into words, so every language reads the same
// event and no user text is made below the board.

#include <variant>

namespace trickmere {

// A computer seat leads the highest spade still out. Rank is the rank's index, 1 (Ace) to 13
// (Two), as RankAt reads it.
struct TopSpadeLead {
    int Seat = 0;
    int Rank = 0;

    bool operator==(const TopSpadeLead&) const = default;
};

// The game is over and team 1 (the user and partner) or team 2 won it.
struct Victory {
    int Team = 0;

    bool operator==(const Victory&) const = default;
};

// One entry of the information log under the table.
using LogEntry = std::variant<TopSpadeLead>;

}  // namespace trickmere
