// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/hand_summary_panel.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "board/table/board_layout.h"
#include "board/words/hand_summary_words.h"
#include "board/widgets/rounded_panel.h"

namespace trickmere {

namespace {

// A darker green than the table's under light text: the panel reads as a note laid on the
// table, and takes none of the suits' inks, so it looks the same with either deck.
const QColor kGround(0, 80, 0, 235);
const QColor kRim(230, 230, 200);
const QColor kInk(255, 255, 240);

// Where the user's hand lies; it has been played out when the panel shows.
constexpr TwipsRect kPlace{layout::kHand.Left, layout::kHand.Top, 5820, layout::kCardHeight};

void PaintLabel(QLabel* label, bool bold) {
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    // The board disables the table under a dialog; the panel keeps its look.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, kInk);
    label->setPalette(pal);
    if (bold) {
        QFont font;
        font.setBold(true);
        label->setFont(font);
    }
}

}  // namespace

HandSummaryPanel::HandSummaryPanel(QWidget* table) : PlacedWidget(table) {
    setObjectName("pnlHandSummary");
    setAccessibleName(SummaryWords::Title());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(SummaryWords::Title(), this);
    title_->setObjectName("lblHandSummaryTitle");
    PaintLabel(title_, true);
    layout->addWidget(title_);
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    layout->addStretch();
    // Every cell there can be, made once: a summary shows the columns it has and hides the rest.
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col < kMostColumns; ++col) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("lblHandSummary_%1_%2").arg(row).arg(col));
            PaintLabel(cell, row == 0);
            // Names to the left, figures to the right, as a score is read.
            cell->setAlignment((col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            grid_->addWidget(cell, row == 0 ? 0 : 2 * row - 1, col);
            cells_.push_back(cell);
        }
    for (int t = 1; t <= 2; ++t) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("lblHandSummaryDetails_%1").arg(t));
        PaintLabel(line, false);
        grid_->addWidget(line, 2 * t, 0, 1, kMostColumns);
        details_[t] = line;
    }
    // The team's name takes what room is left, the figures stand close to each other.
    grid_->setColumnStretch(0, 1);
    SetPlace(kPlace);
    Fit();
    hide();
}

void HandSummaryPanel::Show(const HandSummary& summary) {
    columns_ = SummaryWords::Columns(summary);
    std::vector<const SummaryWords::Column*> main;
    for (const SummaryWords::Column& column : columns_)
        if (!column.Detail)
            main.push_back(&column);
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col < kMostColumns; ++col) {
            QLabel* cell = cells_[std::size_t(row * kMostColumns + col)];
            const SummaryWords::Column* c = col < int(main.size()) ? main[std::size_t(col)] : nullptr;
            cell->setText(!c ? QString() : row == 0 ? c->Heading : c->Cells[row]);
            cell->setVisible(c != nullptr);
        }
    for (int t = 1; t <= 2; ++t) {
        details_[t]->setText(SummaryWords::Details(columns_, t));
        details_[t]->setVisible(!details_[t]->text().isEmpty());
    }
    setAccessibleDescription(SummaryWords::Description(summary));
    show();
    raise();
    layout()->activate();
}

QString HandSummaryPanel::Cell(int row, int col) const {
    if (row < 0 || row > 2 || col < 0 || col >= Columns())
        return {};
    const SummaryWords::Column& column = columns_[std::size_t(col)];
    return row == 0 ? column.Heading : column.Cells[row];
}

QStringList HandSummaryPanel::Shown(int team) const {
    QStringList shown;
    for (int col = 0; col < kMostColumns; ++col)
        if (QLabel* cell = cells_[std::size_t(team * kMostColumns + col)]; cell->isVisibleTo(this))
            shown << cell->text();
    if (details_[team]->isVisibleTo(this))
        shown << details_[team]->text();
    return shown;
}

void HandSummaryPanel::paintEvent(QPaintEvent*) {
    PaintRoundedPanel(*this, kRim, kGround, 80.0, 14.0);
}

void HandSummaryPanel::resizeEvent(QResizeEvent* event) {
    PlacedWidget::resizeEvent(event);
    Fit();
}

// Room and gaps grow with the table, as its fonts do.
void HandSummaryPanel::Fit() {
    const int margin = std::max(2, height() / 14);
    layout()->setContentsMargins(margin, margin / 2, margin, margin / 2);
    layout()->setSpacing(std::max(1, height() / 32));
    grid_->setHorizontalSpacing(std::max(4, width() / 36));
    grid_->setVerticalSpacing(std::max(1, height() / 48));
}

}  // namespace trickmere
