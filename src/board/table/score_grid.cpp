// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/score_grid.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>

#include "board/words/words.h"
#include "core/score_card.h"
#include "core/scoring.h"

namespace trickmere {

namespace {
constexpr int kRowHeight = 16;
constexpr int kMarkRole = Qt::UserRole + 1;
// A mark that does not fit beside its number is drawn smaller, down to this part of the card's
// font, and only then cut short: the number is never covered.
constexpr qreal kSmallestMark = 0.6;

// Draws a cell as the view would, then its mark, if any, at the left of the number.
class MarkedCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    struct Layout {
        QRect Mark, Number;
        QFont Font;    // the mark's
        QString Text;  // the mark as drawn: cut short when even the smallest font is too wide
        bool Whole = false;
    };

    // option: the view's option for the cell, before the item's own data is read into it.
    Layout LayOut(QStyleOptionViewItem option, const QModelIndex& index) const {
        initStyleOption(&option, index);
        Layout layout;
        layout.Text = index.data(kMarkRole).toString();
        if (layout.Text.isEmpty())
            return layout;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The room the style gives the text, less the margins it draws the text inside.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget)
                               .adjusted(margin, 0, -margin, 0);
        const QFontMetrics numberMetrics(option.font);
        const int number = std::min(numberMetrics.horizontalAdvance(option.text), text.width());
        layout.Number = QRect(text.right() - number + 1, text.top(), number, text.height());
        const int gap = std::max(2, numberMetrics.averageCharWidth() / 2);
        const int room = std::max(0, text.width() - number - gap);
        QFont font = option.font;
        font.setUnderline(false);
        const qreal full = font.pointSizeF() > 0 ? font.pointSizeF() : qreal(font.pixelSize());
        for (int tenths = 10; tenths >= int(std::lround(kSmallestMark * 10)); --tenths) {
            if (font.pointSizeF() > 0)
                font.setPointSizeF(full * tenths / 10);
            else
                font.setPixelSize(std::max(1, int(std::lround(full * tenths / 10))));
            layout.Whole = QFontMetrics(font).horizontalAdvance(layout.Text) <= room;
            if (layout.Whole)
                break;
        }
        const QFontMetrics markMetrics(font);
        if (!layout.Whole)
            layout.Text = markMetrics.elidedText(layout.Text, Qt::ElideRight, room);
        layout.Mark = QRect(text.left(), text.top(),
                            std::min(room, markMetrics.horizontalAdvance(layout.Text)), text.height());
        layout.Font = font;
        return layout;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const Layout layout = LayOut(option, index);
        if (layout.Text.isEmpty())
            return;
        painter->save();
        painter->setFont(layout.Font);
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->setPen(option.palette.color(group, QPalette::Text));
        painter->drawText(layout.Mark, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.Text);
        painter->restore();
    }
};

}  // namespace

// A seat's number reads the same in every language; the letters are the language's own.
QString ScoreGrid::NilMark(int seat, const NilResult& nil) {
    //: The score card's mark for a Blind Nil bid by seat %1 (1 to 4), followed by a tick when made or a cross
    //: when broken. Keep it to two or three letters.
    const QString bid = nil.Bid == NilBid::Blind
                            ? ScoreGrid::tr("BN%1").arg(seat)
                            //: The score card's mark for a Nil bid by seat %1 (1 to 4), followed by a tick
                            //: when made or a cross when broken. Keep it to one or two letters.
                            : ScoreGrid::tr("N%1").arg(seat);
    return bid + (nil.Made ? QChar(0x2713) : QChar(0x2717));
}

namespace {

QString BagsText(int bags) {
    //: The score card, beside a team's total: the bags (overtricks) it carries on toward the next penalty.
    return bags == 1 ? ScoreGrid::tr("1 bag") : ScoreGrid::tr("%1 bags").arg(bags);
}

// The seat of a team's nil: the lower seat first, as the card keeps them.
int NilSeat(int team, std::size_t i) {
    return team + 2 * int(i);
}

QString CellMarkOf(const ScoreCell& cell, int team) {
    QStringList marks;
    for (std::size_t i = 0; i < cell.Nils.size(); ++i)
        if (cell.Nils[i].Bid != NilBid::None)
            marks << ScoreGrid::NilMark(NilSeat(team, i), cell.Nils[i]);
    if (cell.Bags > 0)
        marks << BagsText(cell.Bags);
    return marks.join(QLatin1Char(' '));
}

QString CellToolTipOf(const ScoreCell& cell, int team) {
    QStringList lines;
    if (cell.Bid != kNoTeamBid)
        lines << ScoreGrid::tr("Bid %1").arg(cell.Bid);
    for (std::size_t i = 0; i < cell.Nils.size(); ++i) {
        const NilResult& nil = cell.Nils[i];
        if (nil.Bid != NilBid::None)
            lines << QStringLiteral("%1 (%2)").arg(
                Words::NilText(Words::SeatName(NilSeat(team, i)), nil.Bid == NilBid::Blind, nil.Made),
                QString::asprintf("%+d", NilPoints(nil)));
    }
    if (cell.BagPenalties > 0)
        //: The score card's tool tip: the points the hand's bag penalties (10 bags each) cost, a negative
        //: number.
        lines << ScoreGrid::tr("Bag penalty: %1").arg(-kBagPenaltyPoints * cell.BagPenalties);
    if (cell.Bags != kNoBags)
        //: The score card's tool tip on a total: the bags (overtricks) the team carries on, 0 to 9.
        lines << ScoreGrid::tr("Bags carried: %1").arg(cell.Bags);
    return lines.join(QLatin1Char('\n'));
}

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
    setItemDelegate(new MarkedCellDelegate(this));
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
            it->setToolTip(CellToolTipOf(cell, col + 1));
            const QString mark = CellMarkOf(cell, col + 1);
            it->setData(kMarkRole, mark.isEmpty() ? QVariant() : QVariant(mark));
            // A screen reader reads the number; the mark's words are the description.
            it->setData(Qt::AccessibleDescriptionRole, mark.isEmpty() ? QVariant() : QVariant(it->toolTip()));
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

QString ScoreGrid::CellMark(int row, int column) const {
    const QTableWidgetItem* it = row == 0 ? nullptr : item(row - 1, column);
    return it ? it->data(kMarkRole).toString() : QString();
}

ScoreGrid::MarkPlaces ScoreGrid::CellMarkPlaces(int row, int column) const {
    const QTableWidgetItem* it = row == 0 ? nullptr : item(row - 1, column);
    const auto* delegate = dynamic_cast<const MarkedCellDelegate*>(itemDelegate());
    if (!it || !delegate)
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(it);
    const MarkedCellDelegate::Layout layout = delegate->LayOut(option, indexFromItem(it));
    if (layout.Text.isEmpty())
        return {};
    return {layout.Mark, layout.Number, option.rect, layout.Whole};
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
