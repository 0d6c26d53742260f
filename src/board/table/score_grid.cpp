// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/score_grid.h"

#include "board/words/words.h"

#include <QHeaderView>

#include "core/score_card.h"

namespace trickmere {

ScoreGrid::ScoreGrid(QWidget* parent) : QTableWidget(0, 2, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(16);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
    setShowGrid(true);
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
        }
    }
    current_ = card.CurrentRow();
    if (current_ >= 1 && current_ < card.Rows())
        scrollToItem(item(current_ - 1, 0));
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
