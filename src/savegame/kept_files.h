// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learned table's file and the kept game's, written so that they never disagree. The kept
// game carries the table as it stood at its moment; a table file ahead of it is taken, at the
// next start, for learning the game never saw (the simulator trained it), so a file the game
// itself wrote ahead of its save would count the tricks played again from the save twice.
// Hence the order: while a game is kept, the table is written only right after a save of the
// game that holds that very table, and not at all while the game's file fails; with no game
// kept (none yet, or dropped: ended, finished), the table is written as before, and at once
// when a game is dropped, so that what it learned outlives its saved game.

#include <optional>
#include <string>

#include "learning/table_file.h"
#include "savegame/save_file.h"

namespace trickmere {

class KeptFiles {
  public:
    // game: none when this run keeps no game (another copy holds the table).
    KeptFiles(TableFile& table, const WinRateTable& learned, GameSaveFile* game)
        : table_(table), learned_(learned), game_(game) {}

    // The game keeper's writer: the game kept at a wait, or none when it is dropped.
    void Write(const SavedGame* saved);
    // Between hands: the table when its half minute is up and the game's file is not behind.
    void HandPlayed();
    // As the program ends, once the keeper has written its game again: the table, unless the
    // game's file is behind it. False when anything was lost; LossAtExit() then says what.
    bool AtExit();
    // What was lost at the end, and why.
    FileProblem LossAtExit() const;

    // The last write of a kept game failed, so the file holds an older game than the table.
    bool GameBehind() const { return gameBehind_; }

  private:
    TableFile& table_;
    const WinRateTable& learned_;
    GameSaveFile* game_;
    bool gameBehind_ = false;
};

}  // namespace trickmere
