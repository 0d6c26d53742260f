// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analyzer window (frmAIAnalyzer): what the computer has learned, as a grid of every card's
// win rate with the tricks each suit is expected to take, and as a graph of the same rates; and
// a button that clears it all.
//
// The window is built afresh each time it is opened and destroyed when it is closed. It never
// refreshes by itself: the owner calls ShowStats and then DrawGraph whenever the table may have
// changed (after every hand of a training game).

#include <QDialog>
#include <array>
#include <functional>

#include "board/analyzer/analyzer_number_format.h"
#include "board/widgets/deck_colours.h"
#include "learning/win_rate_table.h"

class QPushButton;

namespace trickmere {

class StatsGrid;
class WinRateGraph;

class AIAnalyzer : public QDialog {
    Q_OBJECT

  public:
    // clearAll zeroes the table and saves it; called after the user confirms the clear.
    AIAnalyzer(WinRateTable& table, std::function<void()> clearAll, QWidget* parent = nullptr);

    // --- Refreshing ------------------------------------------------------------------------
    // The grid from the table, and the hands analyzed that DrawGraph prints.
    void ShowStats();
    // The graph from the table; ShowStats must have run since the table last changed.
    void DrawGraph();

    // The hands recorded in the table (all plays over 52), as of the last ShowStats.
    float RoundsAnalyzed() const { return roundsAnalyzed_; }

    // The suits' headings and lines in the two- or four-colour deck's colours (the window opens
    // with the user's choice).
    void SetDeckColours(DeckColours deck);
    // How many times its own size the window's contents are drawn (they grow with the window).
    qreal Scale() const { return scale_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildGrid();
    void PaintLegend();
    void cmdClearAI_Click();
    // The grid's texts from the rates of the last ShowStats.
    void FillGrid();

    WinRateTable& table_;
    std::function<void()> clearAll_;
    NumberFormat format_;
    DeckColours deck_;
    qreal scale_ = 1.0;
    float roundsAnalyzed_ = 0;
    std::array<float, 52> shownRates_{};
    StatsGrid* grid_;
    WinRateGraph* graph_;
    QPushButton* clearButton_;
};

}  // namespace trickmere
