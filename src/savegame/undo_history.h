// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's card choices of the hand in play, each kept as the moment the user was choosing:
// the game and the learned table then, and what the board showed. Taking a card back returns
// to the choice before the one waiting now, and with it every card played since and the
// learning of every trick they finished. It never reaches into an earlier hand: a choice of
// another hand starts the history afresh.

#include <vector>

#include "savegame/save_point.h"

namespace trickmere {

class UndoHistory {
  public:
    // The user is choosing a card at point. The same moment again (the game went back to it,
    // or resumed there) replaces the point kept for it rather than adding one.
    void Record(SavePoint point);
    // There is a choice before the one waiting now.
    bool CanTakeBack() const { return points_.size() >= 2; }
    // Back one choice: drops the newest point and gives the one before, which stays kept, as
    // the game waits there again. Only when CanTakeBack().
    const SavePoint& TakeBack();
    void Clear() { points_.clear(); }

    // Oldest first; the newest is the choice waiting now.
    const std::vector<SavePoint>& Points() const { return points_; }
    // The history of a game kept on disk.
    void Restore(std::vector<SavePoint> points) { points_ = std::move(points); }

  private:
    std::vector<SavePoint> points_;
};

// Two moments of the same hand: the same deal and the same scores before it.
bool SameHand(const TableState& a, const TableState& b);

}  // namespace trickmere
