// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the card table, built from the layout table and kept by name: what the board,
// the human's turn and the menu reach into. Arrays are indexed from 1, as seats and hand
// positions are. The table owns no game: it only holds and places the widgets.

#include <QString>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace trickmere {

class ImageWidget;
class InfoLog;
class ScoreGrid;
class ShapeWidget;

struct BoardControls {
    // Builds every control on content, as the table opens: hands, backs, frames and arrows
    // hidden, slots empty, trick squares empty. The arrows have no picture until
    // PaintFlowArrows.
    explicit BoardControls(QWidget* content);

    // Seat 1's name, shown as plain text and shortened to fit before its played-card slot; the
    // whole name stays in the tooltip.
    void SetHumanName(const QString& name);
    // Hides the flow arrows, the frames and the marker and empties every picture of the table.
    void ClearTable();
    // The arrows' pictures: they start hidden, so the window paints them after its first frame.
    void PaintFlowArrows();
    // Stacks the frames and the marker over the cards again after a card was raised above them.
    void RestoreStacking();

    QWidget* content;
    std::vector<QWidget*> all;  // everything that has an enabled state
    ScoreGrid* flexScoreCard = nullptr;
    QLabel* lblScoreCard = nullptr;
    InfoLog* rtfInfo = nullptr;
    QPushButton* cmdStartGame = nullptr;
    QPushButton* cmdViewAI = nullptr;
    QLabel* lblLastHand = nullptr;
    ShapeWidget* shpLastHandWonLegend = nullptr;
    QLabel* lblLastHandWonLegend = nullptr;
    ShapeWidget* shpLastHandWon = nullptr;
    QLabel* lblShouldHavePlayed = nullptr;
    ImageWidget* imgShouldHavePlayed = nullptr;
    ShapeWidget* shpShouldHavePlayedBG = nullptr;
    ShapeWidget* shpSuggestedCard = nullptr;
    ShapeWidget* shpTurnIndicator = nullptr;
    std::array<ImageWidget*, 5> imgPlayedCards{};
    std::array<ShapeWidget*, 5> shpPlayedCardsBG{};
    std::array<ImageWidget*, 5> imgLastHand{};
    std::array<ShapeWidget*, 5> shpLastHandBG{};
    std::array<ImageWidget*, 5> imgFlowArrow{};
    std::array<QLabel*, 5> lblPlayerInfo{};
    std::array<QLabel*, 5> lblSeatFigures{};  // "Bid 4 · 2" beside each name
    std::array<ImageWidget*, 14> imgCard{};
    std::array<std::array<ShapeWidget*, 14>, 5> shpBacks{};      // seats 2..4: shpPlayer2 .. shpPlayer4
    std::array<std::array<ShapeWidget*, 14>, 5> shpTricksGot{};  // seats 1..4: shpPlayer1TricksGot ..

  private:
    QLabel* AddLabel(const QString& name, const QString& text, int left, int top, bool transparent);
    ShapeWidget* AddPlaceholder(const QString& name, int left, int top, int width, int height);
};

}  // namespace trickmere
