// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/stats_grid.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace trickmere {

namespace {

// Space between a cell's text and its borders.
constexpr int kCellPadding = 3;

// Black on light backgrounds, white on dark ones: the ace's near-black heading and the blue of
// hearts would otherwise hide their own text.
QColor TextColourOn(const QColor& background) {
    // Weights in thousandths, green counting most: pure blue gives 29 and so white text, pure
    // yellow 225 and so black.
    const int luminance =
        (background.red() * 299 + background.green() * 587 + background.blue() * 114) / 1000;
    return luminance < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

StatsGrid::StatsGrid(int fixedRows, int fixedCols, QWidget* parent)
    : QWidget(parent), fixedRows_(fixedRows), fixedCols_(fixedCols), repaint_(*this) {
    // Even without fixed rows or columns the grid starts with one of each, so cell (0, 0) exists.
    Resize(std::max(fixedRows, 1), std::max(fixedCols, 1));
}

void StatsGrid::Resize(int rows, int cols) {
    // A cell's index depends on the column count: (1, 0) is at 5 in a grid of five columns and at
    // 6 in one of six. The overlap is therefore copied cell by cell into a new vector, and cols_
    // changes only afterwards because At still needs the old count to read the old cells.
    std::vector<Cell> cells(std::size_t(rows * cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[std::size_t(r * cols + c)] = At(r, c);
    cells_ = std::move(cells);
    // The width given here goes to added columns only; existing ones keep theirs.
    colWidths_.resize(std::size_t(cols), CellWidthFor(QString()));
    colAlignments_.resize(std::size_t(cols));
    mergeRows_.resize(std::size_t(rows), false);
    rows_ = rows;
    cols_ = cols;
    repaint_.Request();
}

void StatsGrid::SetFormatString(const QString& format) {
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);
    const QStringList columnHeadings = columnPart.split(QLatin1Char('|'));
    const QStringList rowHeadings = rowPart.isEmpty() ? QStringList() : rowPart.split(QLatin1Char('|'));

    // The grid never shrinks here, and it keeps at least one plain row and column beyond the fixed
    // ones.
    Resize(std::max({rows_, int(rowHeadings.size()), fixedRows_ + 1}),
           std::max({cols_, int(columnHeadings.size()), fixedCols_ + 1}));
    for (int c = 0; c < columnHeadings.size(); ++c)
        At(0, c).Text = columnHeadings[c];
    // Row headings are written second, so when both parts are given, v0 replaces h1 in cell (0,
    // 0).
    for (int r = 0; r < rowHeadings.size(); ++r)
        At(r, 0).Text = rowHeadings[r];

    // Every width is set afresh, which discards earlier SetColWidth calls. Columns without a
    // heading get the width of an empty text, and column 0 must also fit the row headings.
    for (int c = 0; c < cols_; ++c) {
        int width = CellWidthFor(c < columnHeadings.size() ? columnHeadings[c] : QString());
        if (c == 0)
            for (const QString& heading : rowHeadings)
                width = std::max(width, CellWidthFor(heading));
        colWidths_[std::size_t(c)] = width;
    }
    repaint_.Request();
}

void StatsGrid::SetColWidth(int col, int pixels) {
    colWidths_[std::size_t(col)] = pixels;
    repaint_.Request();
}

int StatsGrid::RowHeight() const {
    return std::max(fontMetrics().height() + 2, minRowHeight_);
}

void StatsGrid::SetMinRowHeight(int pixels) {
    minRowHeight_ = pixels;
    repaint_.Request();
}

int StatsGrid::CellWidthFor(const QString& text) const {
    // Padding on both sides, plus one pixel for the border line at the cell's right edge.
    return fontMetrics().horizontalAdvance(text) + 2 * kCellPadding + 1;
}

QSize StatsGrid::ContentSize() const {
    return QSize(ColLeft(cols_), rows_ * RowHeight());
}

void StatsGrid::SetTextMatrix(int row, int col, QStringView text) {
    Cell& cell = At(row, col);
    if (cell.Text == text)
        return;
    // In place: the cell's buffer is reused, so a refresh after every hand does not allocate.
    cell.Text.resize(text.size());
    std::copy(text.begin(), text.end(), cell.Text.begin());
    repaint_.Request();
}

void StatsGrid::DeferFill(std::function<void()> fill) {
    // Whatever fill captures must stay alive until the next read or paint, since it runs only
    // then.
    deferredFill_ = std::move(fill);
    repaint_.Request();
}

void StatsGrid::RunDeferredFill() const {
    if (!deferredFill_)
        return;
    // Taken out first: the fill writes cells, and a fill that reads them must not run itself.
    const std::function<void()> fill = std::move(deferredFill_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; the
    // test at the top relies on that.
    deferredFill_ = nullptr;
    fill();
}

QColor StatsGrid::CellBackColor(int row, int col) const {
    const QColor& own = At(row, col).Background;
    if (own.isValid())
        return own;
    // An invalid colour means none was set, and the palette is asked at each call, so such cells
    // follow a palette change.
    return IsFixed(row, col) ? palette().color(QPalette::Button) : palette().color(QPalette::Base);
}

void StatsGrid::SetCellBackColor(int row, int col, const QColor& colour) {
    At(row, col).Background = colour;
    repaint_.Request();
}

void StatsGrid::SetColAlignment(int col, Qt::Alignment alignment) {
    colAlignments_[std::size_t(col)] = alignment;
    repaint_.Request();
}

void StatsGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
    At(row, col).Alignment = alignment;
    repaint_.Request();
}

Qt::Alignment StatsGrid::CellAlignment(int row, int col) const {
    // The cell's own alignment wins over its column's; empty flags count as not set.
    if (At(row, col).Alignment)
        return At(row, col).Alignment;
    if (colAlignments_[std::size_t(col)])
        return colAlignments_[std::size_t(col)];
    // Headings centred, figures right-aligned so that their decimal points line up.
    return IsFixed(row, col) ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
}

void StatsGrid::SetMergeCells(MergeMode mode) {
    mergeMode_ = mode;
    repaint_.Request();
}

void StatsGrid::SetMergeRow(int row, bool merge) {
    mergeRows_[std::size_t(row)] = merge;
    repaint_.Request();
}

std::pair<int, int> StatsGrid::MergedRun(int row, int col) const {
    RunDeferredFill();
    // Outside a row marked for merging, a cell is a run of its own.
    if (mergeMode_ != MergeMode::RestrictRows || !mergeRows_[std::size_t(row)])
        return {col, col};
    const QString& text = At(row, col).Text;
    int first = col;
    // Only the text is compared, so empty neighbours merge too and a run may cross from heading
    // columns into plain ones. With the texts A, A, B, columns 0 and 1 both give {0, 1} and column
    // 2 gives {2, 2}.
    while (first > 0 && At(row, first - 1).Text == text)
        --first;
    int last = col;
    while (last + 1 < cols_ && At(row, last + 1).Text == text)
        ++last;
    return {first, last};
}

int StatsGrid::ColLeft(int col) const {
    int left = 0;
    // Sums the widths before col, so passing cols_ gives the width of the whole grid.
    for (int c = 0; c < col; ++c)
        left += colWidths_[std::size_t(c)];
    return left;
}

QRect StatsGrid::CellRect(int row, int col) const {
    const auto [first, last] = MergedRun(row, col);
    const int left = ColLeft(first);
    return QRect(left, row * RowHeight(), ColLeft(last + 1) - left, RowHeight());
}

void StatsGrid::paintEvent(QPaintEvent* event) {
    // Must come before the drawing, as new texts can change which cells merge.
    RunDeferredFill();
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const QColor plainLine(192, 192, 192);
    const QColor fixedLine = palette().color(QPalette::Mid);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            const auto [first, last] = MergedRun(r, c);
            if (first != c)
                continue;  // painted with the first cell of its run
            const QRect rect = CellRect(r, c);
            if (!rect.intersects(event->rect()))
                continue;
            // A merged run takes its colour, alignment and text from its first cell.
            const QColor background = CellBackColor(r, c);
            painter.fillRect(rect, background);
            painter.setPen(IsFixed(r, c) ? fixedLine : plainLine);
            // Each cell draws only its right and bottom lines, on the last pixels inside its
            // rectangle; the lines at its left and top belong to its neighbours. The text
            // rectangle below gives up one pixel each way to stay clear of them.
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            painter.setPen(TextColourOn(background));
            painter.drawText(rect.adjusted(kCellPadding, 0, -kCellPadding - 1, -1), int(CellAlignment(r, c)),
                             At(r, c).Text);
        }
    }
    // A frame around the cells, as the grid's own border.
    painter.setPen(palette().color(QPalette::Dark));
    const QSize content = ContentSize();
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // hence the -1 to stay on the last cells' edge.
    painter.drawRect(QRect(QPoint(0, 0), content).adjusted(0, 0, -1, -1));
}

}  // namespace trickmere
