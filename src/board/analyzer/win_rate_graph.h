// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analyzer's graph (picGraph): one line per suit over the thirteen ranks, ace to two, with
// the learned rate as a percentage, on a dotted grid with axes, labels, titles and the count of
// hands analyzed.
//
// The picture persists in an image: a repaint shows the last drawing without looking at the
// table again. Draw keeps a copy of the rates and the image is brought up to date when it is
// next shown, so that training, which draws after every hand, pays for one picture per screen
// frame rather than one per hand.

#include <QImage>
#include <QWidget>
#include <array>

#include "board/analyzer/analyzer_canvas.h"
#include "board/analyzer/analyzer_number_format.h"
#include "board/analyzer/analyzer_repaint.h"
#include "board/widgets/deck_colours.h"
#include "learning/win_rate_table.h"

namespace trickmere {

class WinRateGraph : public QWidget {
    Q_OBJECT

  public:
    explicit WinRateGraph(QWidget* parent = nullptr, const QLocale& locale = QLocale());

    // The graph's own scale: x 1..13 are the ranks ace to two, y 0..100 the rate in percent.
    static UserScale Scale() { return UserScale::FromCorners(-1, 115, 13.5, -27); }
    static QColor Background() { return QColor(224, 224, 224); }

    // Redraws the whole graph from the table's rates and the hands analyzed.
    void Draw(const WinRateTable& table, float roundsAnalyzed);
    // "Rounds Analyzed: " and the count, as the last Draw prints it.
    const QString& RoundsAnalyzedText() const;
    // The persistent picture as of the last Draw, in the screen's pixels (those of ToPixels
    // where the screen has one pixel to the widget's).
    const QImage& Picture();
    // The suits' lines in the legend's colours of this deck.
    void SetDeckColours(DeckColours deck);
    // The graph drawn scale times its own size: its lines and letters grow with it.
    void SetScale(qreal scale);
    // The pixel of the picture that a point of the graph's scale falls in.
    QPoint ToPixels(double x, double y) const { return Scale().ToPixels(size(), x, y); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Render();
    // Everything that does not depend on the table: drawn once and kept.
    void DrawGraphFrame(GraphCanvas& box) const;
    void DrawRoundsAnalyzed(GraphCanvas& box) const;
    void DrawSuits(GraphCanvas& box) const;
    QFont BoxFont() const;

    NumberFormat format_;
    DeckColours deck_ = DeckColours::Two;
    qreal scale_ = 1.0;
    std::array<float, 52> rates_{};
    float rounds_ = 0;
    // Formatted from rounds_ when first asked for after a Draw.
    mutable QString roundsText_;
    mutable bool roundsTextStale_ = true;
    bool stale_ = true;
    QImage frame_;
    QImage picture_;
    RepaintCoalescer repaint_;
};

}  // namespace trickmere
