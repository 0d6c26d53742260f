// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/game_keeper.h"

namespace trickmere {

void GameKeeper::Waiting(SavePoint point, bool cardChoice) {
    if (cardChoice)
        history_.Record(point);
    else if (!history_.Points().empty() &&
             !SameHand(history_.Points().back().GameAt.State, point.GameAt.State))
        history_.Clear();  // a new hand's bid: the last hand's choices are out of reach
    now_ = std::move(point);
    nowIsChoice_ = cardChoice;
    Write();
}

void GameKeeper::Forget() {
    now_.reset();
    history_.Clear();
    if (writer_)
        writer_(nullptr);
}

void GameKeeper::TableCleared(const WinRateTable& table) {
    history_.Clear();
    if (!now_)
        return;
    now_->Table = table;
    // The wait in progress stays a choice of its own, so that later ones can come back to it.
    if (nowIsChoice_)
        history_.Record(*now_);
    Write();
}

SavePoint GameKeeper::TakeBack() {
    return history_.TakeBack();
}

void GameKeeper::Resume(const SavedGame& saved) {
    history_.Restore(saved.TakeBack);
    now_ = saved.Now;
    // The choice waiting now is the newest kept, but for the log's newest part.
    if (saved.TakeBack.empty()) {
        nowIsChoice_ = false;
    } else {
        SavePoint now = saved.Now;
        now.LogTail.clear();
        nowIsChoice_ = saved.TakeBack.back() == now;
    }
}

std::optional<SavedGame> GameKeeper::Kept() const {
    if (!now_)
        return std::nullopt;
    SavedGame saved(*now_);
    saved.TakeBack = history_.Points();
    return saved;
}

void GameKeeper::Write() const {
    if (!writer_)
        return;
    const auto saved = Kept();
    writer_(saved ? &*saved : nullptr);
}

void GameKeeper::WriteAgain() const {
    if (now_)
        Write();
}

}  // namespace trickmere
