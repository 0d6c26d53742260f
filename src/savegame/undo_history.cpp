// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/undo_history.h"

#include <cassert>

namespace trickmere {

bool SameHand(const TableState& a, const TableState& b) {
    for (int s = 1; s <= kSeats; ++s)
        if (a.Players[s].Dealt != b.Players[s].Dealt)
            return false;
    return a.FirstLeader == b.FirstLeader && a.TeamScores == b.TeamScores;
}

void UndoHistory::Record(SavePoint point) {
    // The board has the log of a choice gone back to: the log it shows, cut back to the
    // point's length. Only the point waiting now keeps its newest part.
    point.LogTail.clear();
    if (!points_.empty() && !SameHand(points_.back().GameAt.State, point.GameAt.State))
        points_.clear();
    if (!points_.empty() && points_.back().GameAt.State == point.GameAt.State)
        points_.back() = std::move(point);
    else
        points_.push_back(std::move(point));
}

const SavePoint& UndoHistory::TakeBack() {
    assert(CanTakeBack());
    points_.pop_back();
    return points_.back();
}

}  // namespace trickmere
