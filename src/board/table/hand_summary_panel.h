// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand's score over the table, in the pause after the hand's last trick: each team's bid,
// tricks, the hand's points and the new total (and the nils and bags under the house rules).
// It lies where the user's hand was, empty by then, so the last trick stays in sight; it is
// none of the table's own controls, and shows only in that pause.

#include <QLabel>
#include <QStringList>
#include <vector>

#include "board/widgets/placed_widget.h"
#include "board/words/hand_summary_words.h"
#include "core/hand_summary.h"

class QGridLayout;

namespace trickmere {

class HandSummaryPanel : public PlacedWidget {
    Q_OBJECT
  public:
    explicit HandSummaryPanel(QWidget* table);

    // Fills the panel with summary and shows it over everything else on the table.
    void Show(const HandSummary& summary);
    // The summary's figure of row 1 (Team One) or 2 (Team Two) in column col, as the words give
    // it; row 0 holds the headings. A house rule's figure is shown on the team's second line.
    QString Cell(int row, int col) const;
    int Columns() const { return int(columns_.size()); }
    // What the panel shows of team's figures: its first line, cell by cell, then its second.
    QStringList Shown(int team) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Team, bid, tricks, hand, total; the house rules' figures go on a line of their own.
    static constexpr int kMostColumns = 5;
    void Fit();

    QLabel* title_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<QLabel*> cells_;  // headings, Team One, Team Two: kMostColumns a row
    TeamArray<QLabel*> details_{};
    std::vector<SummaryWords::Column> columns_;
};

}  // namespace trickmere
