// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moment the game waited for the user, kept whole: the game (its table's state with the
// random generator, the names and the score card), the learned table as it stood then, what
// the records held of the hand in play, and what the board showed, which only the board reads.
// Playing on from a kept point does exactly what the game would have done from that moment.

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "learning/win_rate_table.h"
#include "records/hand_in_play.h"

namespace trickmere {

struct SavePoint {
    explicit SavePoint(const Game& game, const WinRateTable& table = {}) : GameAt(game), Table(table) {}

    Game GameAt;
    WinRateTable Table;
    HandInPlay Records;
    // The information log: how long it had grown in all (in the board's own units), and its
    // newest part, UTF-8. Only the newest part is kept: the log grows without end, a save must
    // not. The log of an earlier moment of the hand is this one's cut back to its length.
    std::uint64_t LogLength = 0;
    std::string LogTail;

    bool operator==(const SavePoint&) const = default;
};

// What the save file holds: the point the game waits at, and the points of the hand in play
// the user can take cards back to, oldest first (the newest is the point the game waits at).
struct SavedGame {
    explicit SavedGame(SavePoint now) : Now(std::move(now)) {}

    SavePoint Now;
    std::vector<SavePoint> TakeBack;
    // The format it was read from.
    int Format = 5;  // kSaveVersion for a game never read from a file

    bool operator==(const SavedGame&) const = default;
};

}  // namespace trickmere
