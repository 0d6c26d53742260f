// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the card table, built from the layout table and kept by name: what the board,
// the human's turn and the menu reach into. Arrays are indexed from 1, as seats and hand
// positions are. The table owns no game: it only holds and places the widgets.

#include <QFont>
#include <QString>
#include <array>
#include <vector>

#include "board/widgets/deck_colours.h"
#include "board/widgets/twips.h"

class QLabel;
class QPushButton;
class QWidget;

namespace trickmere {

class CardArt;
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

    // --- How the table is drawn ------------------------------------------------------
    // The art the window paints its faces with: every card picture of the table is then shown
    // from it, at the size it is drawn and in the deck's colours.
    void UseArt(CardArt& art);
    // The two- or four-colour deck, on every card the table shows.
    void SetDeckColours(DeckColours deck);
    // The whole table drawn scale times its own size: places, fonts, lines and pictures. At
    // scale 1 it is the table as laid out.
    void SetScale(qreal scale);
    qreal Scale() const { return scale_; }
    // Pixels of the table as it is drawn now.
    int ScaledPixels(int twips) const;

    // --- What a screen reader finds ----------------------------------------------------
    // The seat's name as the table shows it (seat 1's in full).
    QString SeatName(int seat) const;
    // What each picture shows, as its accessible name: worked out from the table whenever it
    // is asked for (the cards through the art the window paints with; see UseArt).
    QString DescribeImage(const ImageWidget& image) const;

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
    // Labels and the other controls Qt places by pixels, with their places in twips.
    struct Scaled {
        QWidget* Widget;
        TwipsRect Place;  // a label sized to its text gives only its top left
    };
    std::vector<Scaled> scaled_;
    std::vector<ImageWidget*> faces_;  // the images that show card faces
    CardArt* art_ = nullptr;
    qreal scale_ = 1.0;
    QFont naturalFont_;
    QFont buttonFont_;
    QString humanName_;

    // The accessible names of the controls whose names never change.
    void NameControls();

    QLabel* AddLabel(const QString& name, const QString& text, int left, int top, bool transparent);
    ShapeWidget* AddPlaceholder(const QString& name, int left, int top, int width, int height);
};

}  // namespace trickmere
