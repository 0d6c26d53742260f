// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score card on the board: a two-column grid showing the core's score card model, the
// heading row fixed at the top, single cells underlined where the model says so, and the newest
// row (the current one) kept in view as the game grows the card, until the user scrolls back to
// read. A hand's score stands where its bids stood: the cell tells the bid in its tool tip.
// Under the house rules a cell also carries a mark at its left, the number keeping its place at
// the right: a scored cell the hand's nils ("N3✓", "BN1✗"), a total the bags carried on; its
// tool tip tells them in words. A card without them is drawn exactly as before.

#include <QTableWidget>

namespace trickmere {

class ScoreCard;
struct NilResult;

class ScoreGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit ScoreGrid(QWidget* parent = nullptr);

    void Show(const ScoreCard& card);
    // The mark of seat's nil: "N3✓", "BN1✗".
    static QString NilMark(int seat, const NilResult& nil);
    // The shown cell below the heading (row 1 is the first data row, as in the model).
    QString CellText(int row, int column) const;
    bool CellUnderlined(int row, int column) const;
    int CurrentRow() const { return current_; }
    // What the cell tells when pointed at: the bid its score replaced, or nothing; under the
    // house rules also its nils, penalties and bags, a line each.
    QString CellToolTip(int row, int column) const;
    // The mark drawn at the cell's left, empty for none.
    QString CellMark(int row, int column) const;
    // Where the cell's mark and its number are drawn, in the viewport: apart, and both inside
    // the cell, at every size of the card. Null rectangles for a cell without a mark.
    struct MarkPlaces {
        QRect Mark;
        QRect Number;
        QRect Cell;
        bool Whole = false;  // the mark is drawn whole, not cut short to fit
    };
    MarkPlaces CellMarkPlaces(int row, int column) const;
    // Whether the whole of a row is in view.
    bool RowInView(int row) const;
    // The card drawn with the table, scale times its own size (its font comes from the table).
    void SetScale(qreal scale);

  protected:
    // Item views lay their rows out late: the scroll to the newest row waits for that.
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

  private:
    void FollowNewest();

    int current_ = 1;
    // Cleared when the user scrolls back, set again by the next change of the card.
    bool followNewest_ = true;
};

}  // namespace trickmere
