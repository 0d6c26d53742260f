// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small read-only grid in the manner of a spreadsheet: fixed heading rows and columns,
// headings laid out by a format string, a background colour and alignment per cell, and rows in
// which neighbouring cells of equal text merge into one. QTableWidget has spans but no merging
// by content, and its headers cannot be coloured cell by cell; this grid paints itself instead.

#include <QColor>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <functional>
#include <vector>

#include "board/analyzer/analyzer_repaint.h"

namespace trickmere {

class StatsGrid : public QWidget {
    Q_OBJECT

  public:
    enum class MergeMode {
        Never,
        // Neighbouring cells with equal text merge, but only within rows marked for merging.
        RestrictRows,
    };

    StatsGrid(int fixedRows, int fixedCols, QWidget* parent = nullptr);

    // --- Shape ---------------------------------------------------------------------------
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // "|h1|h2...;v0|v1...": the part before ";" heads row 0 column by column, the part after
    // it heads column 0 row by row. The grid grows to hold both, and every column becomes as
    // wide as its widest heading.
    void SetFormatString(const QString& format);
    int ColWidth(int col) const { return colWidths_[std::size_t(col)]; }
    void SetColWidth(int col, int pixels);
    // Every row is as high as the font needs, or higher when asked.
    int RowHeight() const;
    void SetMinRowHeight(int pixels);
    // The width a column needs to show text in the grid's font.
    int CellWidthFor(const QString& text) const;
    // The size of all rows and columns together; the rest of the widget stays empty.
    QSize ContentSize() const;

    // --- Cells ---------------------------------------------------------------------------
    const QString& TextMatrix(int row, int col) const {
        RunDeferredFill();
        return At(row, col).Text;
    }
    // fill sets cells; it runs before the cells are next read or painted, in place of any fill
    // still waiting. An owner that refreshes after every hand of training so formats the cells
    // once per screen frame, and every reader still sees the latest state.
    void DeferFill(std::function<void()> fill);
    // Repaints only when the text changes.
    void SetTextMatrix(int row, int col, QStringView text);
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& colour);
    void SetColAlignment(int col, Qt::Alignment alignment);
    void SetCellAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment CellAlignment(int row, int col) const;

    // --- Merging -------------------------------------------------------------------------
    void SetMergeCells(MergeMode mode);
    void SetMergeRow(int row, bool merge);
    // The rectangle the cell is painted in: for a merged cell, the whole merged run.
    QRect CellRect(int row, int col) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void RunDeferredFill() const;

    struct Cell {
        QString Text;
        QColor Background;        // invalid: the grid's default for fixed or plain cells
        Qt::Alignment Alignment;  // empty: the column's
    };

    void Resize(int rows, int cols);
    Cell& At(int row, int col) { return cells_[std::size_t(row * cols_ + col)]; }
    const Cell& At(int row, int col) const { return cells_[std::size_t(row * cols_ + col)]; }
    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // First and last column of the merged run the cell belongs to.
    std::pair<int, int> MergedRun(int row, int col) const;
    int ColLeft(int col) const;

    int fixedRows_;
    int fixedCols_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> colWidths_;
    std::vector<Qt::Alignment> colAlignments_;
    std::vector<bool> mergeRows_;
    MergeMode mergeMode_ = MergeMode::Never;
    int minRowHeight_ = 0;
    RepaintCoalescer repaint_;
    // Logically part of the cells: reading runs it.
    mutable std::function<void()> deferredFill_;
};

}  // namespace trickmere
