// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/statistics_dialog.h"

#include <QDateTime>
#include <QScrollBar>
#include <algorithm>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "records/statistics_keeper.h"

namespace trickmere {

namespace {

// The English names stay the figures' keys (and the labels' object names); the labels read
// them in the user's language.
const char* const kFigures[] = {
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Games played"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Games won"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Games lost"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Win rate"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Hands played"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Bids made"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Bids set"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Bid as suggested"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Sandbags per hand"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Highest final total"),
    QT_TRANSLATE_NOOP("trickmere::StatisticsDialog", "Lowest final total"),
};

// Takes a ratio, not a percentage: 0.25 reads "25%", with no decimals. Without a value it gives a
// dash, so "nothing to measure yet" looks different from 0%.
QString Percent(std::optional<double> ratio) {
    return ratio ? QLocale().toString(*ratio * 100.0, 'f', 0) + QStringLiteral("%") : QStringLiteral("-");
}

// A plain int converts to a filled optional and is always printed, zero included; only an empty
// optional gives the dash.
QString Number(std::optional<int> value) {
    return value ? QLocale().toString(*value) : QStringLiteral("-");
}

}  // namespace

StatisticsDialog::StatisticsDialog(StatisticsKeeper& keeper, QWidget* parent)
    : QDialog(parent), keeper_(keeper) {
    setObjectName("frmStatistics");
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    auto* figures = new QFormLayout;
    // Fills values_ in the order of kFigures. Refresh pairs texts with labels by position alone,
    // so this order is what puts each number beside its name.
    for (const char* name : kFigures) {
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(name));
        //: A figure's label in the statistics: its name, then a colon.
        figures->addRow(tr("%1:").arg(tr(name)), value);
        // Kept under the English name, not the translated label, so Value finds a figure in any
        // language.
        values_.emplace_back(QString::fromLatin1(name), value);
    }
    layout->addLayout(figures);
    auto* note =
        new QLabel(tr("A bid made or set is your team's: yours and your partner's together. "
                      "A game ended with \"End Game\" does not count as a game, but its hands count. "
                      "Training games do not count."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* caption = new QLabel(tr("The last 100 games, newest first:"), this);
    layout->addWidget(caption);
    games_ = new QTableWidget(0, 4, this);
    games_->setObjectName("tblLastGames");
    games_->setHorizontalHeaderLabels({tr("Date"), tr("Team One"), tr("Team Two"), tr("Hands")});
    games_->verticalHeader()->hide();
    games_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    games_->setSelectionMode(QAbstractItemView::NoSelection);
    // A date stands on one line, however long the locale writes it; the figures take what
    // they need and the last column what is left.
    games_->setWordWrap(false);
    games_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    games_->horizontalHeader()->setStretchLastSection(true);
    games_->setMinimumSize(420, 200);
    layout->addWidget(games_);

    // Close has the reject role and so arrives through rejected(). Reset's role triggers neither
    // accepted() nor rejected(), which is why its click is connected by itself.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    reset_ = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
    reset_->setObjectName("cmdReset");
    connect(reset_, &QPushButton::clicked, this, &StatisticsDialog::AskReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    // Comes last because it writes into the labels and the table made above.
    Refresh();
}

// Expects the English name as written in kFigures and returns the text as shown, already formatted
// for the locale. An unknown name gives an empty string.
QString StatisticsDialog::Value(const QString& name) const {
    for (const auto& [label, value] : values_)
        if (label == name)
            return value->text();
    return {};
}

// Rebuilds every figure and the whole table from the keeper's present numbers, so it can be called
// at any time and as often as needed.
void StatisticsDialog::Refresh() {
    const Statistics& s = keeper_.Stats();
    // Before the first finished game there is no highest or lowest total, so both show a dash
    // instead of a number.
    const bool any = s.GamesPlayed() > 0;
    const QLocale locale;
    // One text for each entry of kFigures, in the same order; the loop below runs over the labels,
    // so a figure added there needs its text here at the same position. Sandbags are averaged over
    // the hands with a bid: 9 sandbags in 6 such hands read 1.50, and with no such hand the dash
    // avoids dividing by zero.
    const QString texts[] = {
        Number(s.GamesPlayed()),
        Number(s.GamesWon),
        Number(s.GamesLost),
        Percent(Ratio(s.GamesWon, s.GamesPlayed())),
        Number(s.Hands),
        Number(s.BidsMade),
        Number(s.BidsSet),
        Percent(Ratio(s.BidsAsSuggested, s.BidHands())),
        s.BidHands() ? locale.toString(double(s.Sandbags) / s.BidHands(), 'f', 2) : QStringLiteral("-"),
        any ? Number(s.HighestTotal) : QStringLiteral("-"),
        any ? Number(s.LowestTotal) : QStringLiteral("-"),
    };
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i].second->setText(texts[i]);

    // Also drops the rows left over when the list has become shorter, as after a reset.
    games_->setRowCount(int(s.LastGames.size()));
    int row = 0;
    // The newest first.
    for (auto it = s.LastGames.rbegin(); it != s.LastGames.rend(); ++it, ++row) {
        // Finished holds seconds since the epoch; the conversion shows them in the user's local
        // time.
        const QString date =
            locale.toString(QDateTime::fromSecsSinceEpoch(it->Finished), QLocale::ShortFormat);
        const QString cells[] = {date, locale.toString(it->TeamOne), locale.toString(it->TeamTwo),
                                 locale.toString(it->Hands)};
        // Numbers are aligned right so their digits line up; the date in column 0 keeps the
        // default alignment.
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up items.
            games_->setItem(row, col, item);
        }
    }
    // Wide enough for every column at its contents' width.
    games_->resizeColumnsToContents();
    // Counts both sides of the frame and room for the scroll bar, whether or not it is showing.
    // The columns must already have been resized, since their widths are added next.
    int width = 2 * games_->frameWidth() + games_->verticalScrollBar()->sizeHint().width();
    // The last column stretches; its heading is wider than its numbers.
    const int last = games_->columnCount() - 1;
    // Leaves out the last column: its present width includes the stretch, which would carry the
    // table's old width into the new minimum. Its heading's own size is added instead.
    for (int col = 0; col < last; ++col)
        width += games_->columnWidth(col);
    width += games_->horizontalHeader()->sectionSizeHint(last);
    // Never less than the 420 pixels set in the constructor, however narrow the contents.
    games_->setMinimumWidth(std::max(420, width));
}

// The event comes both when the window gains and when it loses activation; the test keeps only the
// gain. Returning to the window thus brings the figures up to date without the keeper having to
// notify it.
void StatisticsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Refresh();
    QDialog::changeEvent(event);
}

void StatisticsDialog::AskReset() {
    // One question at a time: a second click on Reset while it is open does nothing.
    if (question_)
        return;
    // Asked without a nested wait: the game goes on underneath, and closing the table ends it.
    question_ = new QMessageBox(QMessageBox::Question, tr("Reset Statistics?"),
                                tr("Forget every game and hand counted so far?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    question_->setDefaultButton(QMessageBox::No);
    // Escape, or closing the box, counts as No, so only a deliberate Yes forgets anything.
    question_->setEscapeButton(QMessageBox::No);
    // The box deletes itself once closed, so the pointer to it must not outlive the answer.
    question_->setAttribute(Qt::WA_DeleteOnClose);
    connect(question_, &QMessageBox::finished, this, [this](int result) {
        // Cleared for either answer, or the check at the top would block every later Reset.
        question_ = nullptr;
        if (result == QMessageBox::Yes) {
            keeper_.Reset();
            Refresh();
        }
    });
    // Returns at once, so the answer arrives only through the handler connected above.
    question_->open();
}

}  // namespace trickmere
