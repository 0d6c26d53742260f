// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/menus/records_menu.h"
#include "board/words/words.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>
#include <span>

#include "board/dialogs/hand_review.h"
#include "board/dialogs/statistics_dialog.h"
#include "board/table/card_art.h"
#include "board/widgets/deck_colours.h"
#include "records/hand_recorder.h"
#include "records/hands_folder.h"
#include "records/statistics_keeper.h"
#include "storage/atomic_file.h"

namespace trickmere {

RecordsMenu::RecordsMenu(QWidget& window, Items items, SeatNames names)
    : QObject(&window), window_(window), items_(items), names_(std::move(names)) {
    // As the board's own items: answered once the menu or shortcut has been dealt with, for the
    // file dialog waits in a nested event loop.
    connect(items_.Statistics, &QAction::triggered, this, &RecordsMenu::ShowStatistics, Qt::QueuedConnection);
    connect(items_.SaveHandAs, &QAction::triggered, this, &RecordsMenu::SaveHandAs, Qt::QueuedConnection);
    connect(items_.ReviewLastHand, &QAction::triggered, this, &RecordsMenu::ReviewLastHand,
            Qt::QueuedConnection);
    // The file question is a replaceable function, so SaveHandAs depends only on its answer: a
    // path, or an empty string when the user cancels.
    choosePath_ = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Save Hand As"), suggested,
                                            tr("Replay files (*.txt);;All files (*)"));
    };
    Sync();
}

// The records are borrowed, not owned, and must outlive their use here. Null is allowed and
// disables the items that need that record.
void RecordsMenu::SetRecords(StatisticsKeeper* keeper, HandRecorder* recorder) {
    keeper_ = keeper;
    recorder_ = recorder;
    Sync();
}

void RecordsMenu::Sync() {
    const bool hand = recorder_ && recorder_->LastHand();
    items_.Statistics->setEnabled(keeper_ != nullptr);
    items_.SaveHandAs->setEnabled(hand);
    items_.ReviewLastHand->setEnabled(hand);
}

// To be called once a hand has been kept. Only windows on screen are brought up to date; the
// others are filled when they are next shown.
void RecordsMenu::HandKept() {
    Sync();
    if (review_ && review_->isVisible() && recorder_ && recorder_->LastHand()) {
        review_->SetSummary(summary_);
        review_->SetHand(*recorder_->LastHand(), names_());
    }
    if (statisticsDialog_ && statisticsDialog_->isVisible())
        statisticsDialog_->Refresh();
}

void RecordsMenu::ShowStatistics() {
    // The connection is queued, so the records may have changed between the choice and this call;
    // the enabled item alone is no guarantee.
    if (!keeper_)
        return;
    if (!statisticsDialog_) {
        statisticsDialog_ = new StatisticsDialog(*keeper_, &window_);
        // Closing deletes the dialog, so statisticsDialog_ must become null with it: a value that
        // is not null is taken for a live dialog.
        statisticsDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Also runs for a dialog already open, so choosing the item again updates the figures and
    // brings it forward.
    statisticsDialog_->Refresh();
    statisticsDialog_->show();
    statisticsDialog_->raise();
    statisticsDialog_->activateWindow();
}

void RecordsMenu::ReviewLastHand() {
    if (!recorder_ || !recorder_->LastHand())
        return;
    // Made at the first review and kept for later ones, with the window's pixel ratio at that
    // moment.
    if (!art_) {
        art_ = std::make_unique<CardArt>(window_.devicePixelRatioF());
        art_->SetDeckColours(ChosenDeckColours());
    }
    // Worked out before the window is created or shown, as both tests would answer differently
    // afterwards.
    const bool opening = !review_ || !review_->isVisible();
    if (!review_) {
        review_ = new HandReviewWindow(*art_, &window_);
        review_->setAttribute(Qt::WA_DeleteOnClose);
    }
    review_->SetSummary(summary_);
    review_->SetHand(*recorder_->LastHand(), names_());
    if (opening) {
        // Over the board, not where the window system first puts a window; once open, it
        // stays where the user moved it.
        review_->adjustSize();
        // The frame is measured after adjustSize, so the final size is centred. A 600 by 400
        // review over a 1000 by 800 board at 0, 0 goes to 200, 200.
        QRect box = review_->frameGeometry();
        box.moveCenter(window_.frameGeometry().center());
        review_->move(box.topLeft());
    }
    review_->show();
    review_->raise();
    review_->activateWindow();
    review_->setFocus();
}

void RecordsMenu::SaveHandAs() {
    if (!recorder_ || !recorder_->LastHand())
        return;
    const HandRecord& hand = *recorder_->LastHand();
    const QString suggested = QDir::home().filePath(
        QString::fromStdString(HandFileName(std::uint64_t(hand.HandNumber), hand.Finished)));
    const QString path = choosePath_(&window_, suggested);
    if (!path.isEmpty())
        SaveLastHand(path);
}

// True only when the file was written. Without a hand it returns false silently; a failed write
// also puts up a warning.
bool RecordsMenu::SaveLastHand(const QString& path) {
    if (!recorder_ || !recorder_->LastHand())
        return false;
    const std::string text = ReplayText(*recorder_->LastHand());
    // The result holds a reason on failure and is empty on success.
    const auto error =
        WriteFileAtomically(std::filesystem::path(QFile::encodeName(path).toStdString()),
                            std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
    if (!error)
        return true;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Save Hand As"),
                                tr("The hand could not be saved to \"%1\" (%2).")
                                    .arg(QDir::toNativeSeparators(path), Words::ReasonText(*error)),
                                QMessageBox::Ok, &window_);
    // open() returns at once, so the box must outlive this call; it lives on the heap and deletes
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

// Defined here, where CardArt is a complete type, as the unique_ptr in art_ needs for deleting it.
RecordsMenu::~RecordsMenu() = default;

void RecordsMenu::SetDeckColours(DeckColours deck) {
    if (!art_)
        return;  // the review opens with the choice
    art_->SetDeckColours(deck);
    // The review draws with the same art_, so a repaint is enough to show the new colours.
    if (review_)
        review_->update();
}

StatisticsDialog* RecordsMenu::Statistics() const {
    return statisticsDialog_;
}

HandReviewWindow* RecordsMenu::Review() const {
    return review_;
}

}  // namespace trickmere
