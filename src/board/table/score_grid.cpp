// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/score_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <cmath>

#include "board/words/words.h"
#include "core/score_card.h"

namespace trickmere {

namespace {
constexpr int kRowHeight = 16;
}  // namespace

ScoreGrid::ScoreGrid(QWidget* parent) : QTableWidget(0, 2, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    // A user who scrolls back keeps the place read until the card changes again.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        QScrollBar* bar = verticalScrollBar();
        followNewest_ = bar->sliderPosition() >= bar->maximum();
    });
    Show(ScoreCard());
}

void ScoreGrid::Show(const ScoreCard& card) {
    for (int col = 0; col < 2; ++col) {
        const ScoreCell& cell = card.Cell(0, col);
        auto* heading = horizontalHeaderItem(col);
        if (!heading) {
            heading = new QTableWidgetItem;
            setHorizontalHeaderItem(col, heading);
        }
        // The heading row names the teams in the user's language, whatever the model holds there.
        heading->setText(Words::TeamName(col + 1));
        QFont f = font();
        f.setUnderline(cell.Underlined);
        heading->setFont(f);
    }
    setRowCount(card.Rows() - 1);
    for (int row = 1; row < card.Rows(); ++row) {
        for (int col = 0; col < 2; ++col) {
            const ScoreCell& cell = card.Cell(row, col);
            QTableWidgetItem* it = item(row - 1, col);
            if (!it) {
                it = new QTableWidgetItem;
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(row - 1, col, it);
            }
            it->setText(QString::fromStdString(cell.Text));
            QFont f = font();
            f.setUnderline(cell.Underlined);
            it->setFont(f);
            it->setToolTip(cell.Bid == kNoTeamBid ? QString() : tr("Bid %1").arg(cell.Bid));
        }
    }
    current_ = card.CurrentRow();
    followNewest_ = true;
    updateGeometries();
}

void ScoreGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    if (followNewest_)
        FollowNewest();
}

void ScoreGrid::FollowNewest() {
    // The current row is the newest but for a card read back from elsewhere; both are shown.
    if (rowCount() > 0)
        scrollToItem(item(rowCount() - 1, 0), QAbstractItemView::PositionAtBottom);
    if (current_ >= 1 && current_ <= rowCount())
        scrollToItem(item(current_ - 1, 0), QAbstractItemView::EnsureVisible);
}

QString ScoreGrid::CellToolTip(int row, int column) const {
    const QTableWidgetItem* it = row == 0 ? nullptr : item(row - 1, column);
    return it ? it->toolTip() : QString();
}

bool ScoreGrid::RowInView(int row) const {
    const QTableWidgetItem* it = row == 0 ? nullptr : item(row - 1, 0);
    return it && viewport()->rect().contains(visualItemRect(it));
}

QString ScoreGrid::CellText(int row, int column) const {
    if (row == 0)
        return horizontalHeaderItem(column) ? horizontalHeaderItem(column)->text() : QString();
    const QTableWidgetItem* it = item(row - 1, column);
    return it ? it->text() : QString();
}

bool ScoreGrid::CellUnderlined(int row, int column) const {
    const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return it && it->font().underline();
}

}  // namespace trickmere

namespace trickmere {

void ScoreGrid::SetScale(qreal scale) {
    verticalHeader()->setDefaultSectionSize(int(std::lround(kRowHeight * scale)));
}

// Each cell keeps a font of its own (for its underline): a new font of the card reaches them.
void ScoreGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    const auto refont = [this](QTableWidgetItem* it) {
        if (!it)
            return;
        QFont f = font();
        f.setUnderline(it->font().underline());
        it->setFont(f);
    };
    for (int col = 0; col < columnCount(); ++col) {
        refont(horizontalHeaderItem(col));
        for (int row = 0; row < rowCount(); ++row)
            refont(item(row, col));
    }
}

}  // namespace trickmere
