// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moment the game waited for the user, kept whole: the game (its table's state with the
// random generator, the names and the score card), the learned table as it stood then, what
// the records held of the hand in play, and what the board showed, which only the board reads.
// Playing on from a kept point does exactly what the game would have done from that moment.

#include <string>
#include <vector>

#include "core/game.h"
#include "learning/win_rate_table.h"
#include "records/hand_in_play.h"

namespace trickmere {

struct SavePoint {
    explicit SavePoint(const Game& game, const WinRateTable& table = {}, std::string board = {})
        : GameAt(game), Table(table), Board(std::move(board)) {}

    Game GameAt;
    WinRateTable Table;
    HandInPlay Records;
    std::string Board;  // the board's own record of what it showed (the log), opaque here

    bool operator==(const SavePoint&) const = default;
};

// What the save file holds: the point the game waits at, and the points of the hand in play
// the user can take cards back to, oldest first (the newest is the point the game waits at).
struct SavedGame {
    explicit SavedGame(SavePoint now) : Now(std::move(now)) {}

    SavePoint Now;
    std::vector<SavePoint> TakeBack;
    // The format it was read from: the board's record of format 2 is the board's old picture.
    int Format = 3;

    bool operator==(const SavedGame&) const = default;
};

}  // namespace trickmere
