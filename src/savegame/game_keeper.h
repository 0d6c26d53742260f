// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the interactive game in play at every wait for the user: the point it waits at goes to
// disk at once, and the user's card choices of the hand are remembered for taking cards back.
// A game that ends, is ended, or is a training game is not kept: nothing is left to resume.

#include <functional>
#include <optional>

#include "savegame/save_point.h"
#include "savegame/undo_history.h"

namespace trickmere {

class GameKeeper {
  public:
    // Writes the game to keep, or removes the kept one when given nothing.
    using Writer = std::function<void(const SavedGame* saved)>;

    void SetWriter(Writer writer) { writer_ = std::move(writer); }

    // The game waits for the user at point; a card choice can be gone back to later.
    void Waiting(SavePoint point, bool cardChoice);
    // Nothing of the game in play is to be kept any more (over, ended, training).
    void Forget();
    // The learned table was cleared while the game waited: the kept point plays on with the
    // cleared table, and no card can be taken back into the learning from before the clear.
    void TableCleared(const WinRateTable& table);

    // Only while the user chooses a card, and only to a choice before it in the same hand.
    bool CanTakeBack() const { return nowIsChoice_ && history_.CanTakeBack(); }
    // The user's previous card choice of the hand; the game is to wait there again.
    SavePoint TakeBack();

    // A game read from disk: it waits at saved.Now again, with its choices to go back to.
    void Resume(const SavedGame& saved);
    // The game kept now, if any.
    std::optional<SavedGame> Kept() const;
    // Writes the kept game again (the program ends): a save that failed at the wait is tried
    // once more.
    void WriteAgain() const;

  private:
    void Write() const;

    Writer writer_;
    std::optional<SavePoint> now_;
    bool nowIsChoice_ = false;
    UndoHistory history_;
};

}  // namespace trickmere
