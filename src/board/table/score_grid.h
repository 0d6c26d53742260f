// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score card on the board: a two-column grid showing the core's score card model, the
// heading row fixed at the top, single cells underlined where the model says so, and the current
// row kept in view as the game grows the card.

#include <QTableWidget>

namespace trickmere {

class ScoreCard;

class ScoreGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit ScoreGrid(QWidget* parent = nullptr);

    void Show(const ScoreCard& card);
    // The shown cell below the heading (row 1 is the first data row, as in the model).
    QString CellText(int row, int column) const;
    bool CellUnderlined(int row, int column) const;
    int CurrentRow() const { return current_; }

  private:
    int current_ = 1;
};

}  // namespace trickmere
