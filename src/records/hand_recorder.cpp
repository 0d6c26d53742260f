// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/hand_recorder.h"

#include "core/game.h"
#include "core/trick.h"

namespace trickmere {

HandRecorder::HandRecorder(const WinRateTable& table, std::optional<HandsFolder> folder, Clock clock,
                           Reporter report)
    : table_(table), folder_(std::move(folder)), clock_(std::move(clock)), report_(std::move(report)) {}

void HandRecorder::HandDealt(const Game& game) {
    // A training game's next hand is never written. A game's first deal comes before the game
    // says who plays it, so that one is recorded until its first card tells.
    if (game.Running() && !game.State.Interactive) {
        inPlay_.reset();
        return;
    }
    // The rates of this moment are the ones the deal's spade-strength tests read.
    inPlay_ = RecordDeal(game, table_);
}

void HandRecorder::BidMade(const Game&, int seat, int, int bid) {
    if (!inPlay_)
        return;
    inPlay_->Bid = true;
    inPlay_->Bids[seat] = bid;
}

void HandRecorder::CardPlayed(const Game& game, int, Card) {
    // A hand no one plays at the table (training) is never written, and a list of observers
    // tells none of its cards (the record of a game's first deal goes at the hand's end); told
    // one, the record is dropped rather than kept up trick by trick.
    if (!game.State.Interactive) {
        inPlay_.reset();
        return;
    }
    // The file's number is the hand's from its first card, and kept with the game from then
    // on: the same hand played on in another run is the same file.
    if (inPlay_ && inPlay_->FileNumber == 0 && folder_)
        inPlay_->FileNumber = folder_->NextNumber();
    if (inPlay_ && CardsInTrick(game.State) == kSeats)
        RecordTrick(*inPlay_, game);
}

bool HandRecorder::HandCompleted(const Game& game) {
    const TableState& state = game.State;
    std::optional<HandRecord> record = std::move(inPlay_);
    inPlay_.reset();
    if (!state.Interactive || !record || record->TricksPlayed != kHandSize)
        return true;
    // The score card holds the first hand's row, then two rows for each later hand, then the
    // bids of the hand in play.
    record->HandNumber = state.FirstHand ? 1 : (game.Sheet.Rows() - 1) / 2 + 1;
    record->Finished = clock_();
    record->ExpertPlayers = expertSeed_.has_value();
    record->ExpertSeed = expertSeed_.value_or(0);
    last_ = std::move(record);
    if (folder_) {
        std::filesystem::path path;
        if (const auto error = folder_->Add(ReplayText(*last_), last_->Finished, last_->FileNumber, path)) {
            if (!writeFailing_ && report_)
                report_(ProblemOf(FileProblem::Kind::HandRecordFailed, folder_->Folder().string(), *error));
            writeFailing_ = true;
        } else {
            writeFailing_ = false;
        }
    }
    if (kept_)
        kept_();
    return true;
}

}  // namespace trickmere
