// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/win_rate_graph.h"

#include "board/words/words.h"

#include <QPaintEvent>
#include <QPainter>

#include "board/analyzer/analyzer_colours.h"
#include "board/analyzer/analyzer_fonts.h"
#include "board/analyzer/rotated_text.h"
#include "core/cards.h"

namespace trickmere {

namespace {

// The box's own font, in which every text but the vertical title is printed.
constexpr double kBoxFontPoints = 6.75;
constexpr int kRanks = 13;
constexpr int kSuits = 4;

const QColor kGridLine(128, 128, 128);
const QColor kAxis(0, 0, 0);

// The rank letter of rank position n (1 = ace).
QString RankLetter(int n) {
    return Words::RankLetter(n);
}

}  // namespace

WinRateGraph::WinRateGraph(QWidget* parent, const QLocale& locale)
    : QWidget(parent), format_(locale), repaint_(*this) {
    setObjectName(QStringLiteral("picGraph"));
    // Tells Qt not to clear the widget first, which holds because paintEvent covers it with the
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont WinRateGraph::BoxFont() const {
    return NearestFont(QStringLiteral("Small Fonts"), PointsToPixels(kBoxFontPoints));
}

void WinRateGraph::Draw(const WinRateTable& table, float roundsAnalyzed) {
    // Positions run suit by suit with thirteen ranks each: 1 to 13 are the first suit, 14 is the
    // second suit's ace.
    for (int k = 1; k <= kSuits * kRanks; ++k)
        rates_[std::size_t(k - 1)] = table(k).Rate;
    rounds_ = roundsAnalyzed;
    // A flag apart from stale_, because the text can be asked for without a picture being
    // rendered.
    roundsTextStale_ = true;
    stale_ = true;
    repaint_.Request();
}

const QString& WinRateGraph::RoundsAnalyzedText() const {
    if (roundsTextStale_) {
        roundsText_ = tr("Rounds Analyzed: ") + format_.GroupedUpToThreeDecimals(rounds_);
        roundsTextStale_ = false;
    }
    return roundsText_;
}

const QImage& WinRateGraph::Picture() {
    // Rendering here lets a caller see the last Draw even when no paint has happened since.
    Render();
    return picture_;
}

void WinRateGraph::SetDeckColours(DeckColours deck) {
    if (deck == deck_)
        return;
    deck_ = deck;
    // Only the suit lines use the deck's colours, so the picture is redrawn while the frame is
    // kept.
    stale_ = true;
    repaint_.Request();
}

void WinRateGraph::SetScale(qreal scale) {
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    // No stale flag is needed: Render sees that the pixel ratio has changed and rebuilds the
    // frame.
    update();
}

void WinRateGraph::paintEvent(QPaintEvent*) {
    Render();
    QPainter painter(this);
    // At other scales the picture's ratio includes scale_, so its own size is the widget's divided
    // by scale_; it has to be drawn into the full rectangle.
    if (scale_ == 1.0)
        painter.drawImage(QPointF(0, 0), picture_);
    else
        painter.drawImage(QRectF(rect()), picture_);
}

void WinRateGraph::Render() {
    // Drawn larger, the graph is the same drawing on more pixels: laid out at its own size, its
    // pixels as many as the widget's on the screen.
    const qreal ratio = devicePixelRatioF() * scale_;
    // For a widget of 800 by 600 at scale 2 on a plain screen, the image has 800 by 600 pixels at
    // ratio 2, which is a layout of 400 by 300.
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (frame_.size() != pixels || frame_.devicePixelRatio() != ratio) {
        // Sharp on a high-density screen: the picture has the screen's pixels, not the widget's.
        frame_ = QImage(pixels, QImage::Format_RGB32);
        frame_.setDevicePixelRatio(ratio);
        GraphCanvas box(frame_);
        box.Clear(Background());
        DrawGraphFrame(box);
        // The picture starts as a copy of the frame, so a new frame makes it out of date even if
        // the rates are the same.
        stale_ = true;
    }
    if (!stale_)
        return;
    // QImage shares its pixels until one copy is written to, so drawing on picture_ leaves frame_
    // free of lines and counts for the next time.
    picture_ = frame_;
    GraphCanvas box(picture_);
    box.SetScale(Scale());
    box.SetFont(BoxFont());
    DrawRoundsAnalyzed(box);
    DrawSuits(box);
    stale_ = false;
}

void WinRateGraph::DrawGraphFrame(GraphCanvas& box) const {
    box.SetScale(Scale());
    box.SetFont(BoxFont());

    box.SetDrawWidth(1);
    box.SetDrawStyle(GraphCanvas::LineStyle::Dotted);
    for (int y = 10; y <= 100; y += 10)
        box.Line(1, y, 13, y, kGridLine);
    for (int x = 1; x <= kRanks; ++x)
        box.Line(x, 0, x, 100, kGridLine);

    box.SetDrawStyle(GraphCanvas::LineStyle::Solid);
    box.Line(1, 100, 1, 0, kAxis);
    box.Line(1, 0, kRanks, 0, kAxis);

    // The request takes whole points, so 6.75 becomes 7; both sizes come to 9 pixels at 15 twips a
    // pixel.
    const auto titleSize = std::int16_t(std::nearbyint(kBoxFontPoints));
    PrintRotated(tr("Percentage of Tricks Taken"), box, QStringLiteral("Arial"), titleSize, 90, -0.8f, 10.0f);

    for (int v = 0; v <= 100; v += 10) {
        // The leading space is the place of a sign.
        const QString label = QLatin1Char(' ') + QString::number(v);
        // Centres the label at x = 0.3, left of the axis at 1: a label 0.6 wide runs from 0 to
        // 0.6.
        box.CurrentX = (1 - box.TextWidth(label)) / 2 - 0.2;
        // y grows upward in this scale, so the text's top lies half its height above the value.
        box.CurrentY = v + box.TextHeight(label) / 2;
        box.Print(label);
    }

    for (int n = kRanks; n >= 1; --n) {
        const QString letter = RankLetter(n);
        box.CurrentX = n - box.TextWidth(letter) / 2;
        // Half a line of space below the axis. With a line height of h the letters start at -0.5h,
        // the axis name at -1.5h and the count of rounds at -2.5h.
        box.CurrentY = -box.TextHeight(letter) / 2;
        box.Print(letter);
    }

    const QString title = QStringLiteral("Trickmere");
    box.CurrentX = box.ScaleLeft() + box.ScaleWidth() / 2 - box.TextWidth(title) / 2;
    box.CurrentY = box.ScaleTop() - box.TextHeight(title) / 2;
    box.Print(title);

    const QString axisName = tr("Cards");
    box.CurrentX = box.ScaleLeft() + box.ScaleWidth() / 2 - box.TextWidth(axisName) / 2;
    box.CurrentY = -(box.TextHeight(RankLetter(1)) / 2 + box.TextHeight(axisName));
    box.Print(axisName);
}

void WinRateGraph::DrawRoundsAnalyzed(GraphCanvas& box) const {
    box.CurrentX = box.ScaleLeft() + box.ScaleWidth() / 2 - box.TextWidth(RoundsAnalyzedText()) / 2;
    // Measures the same texts as the frame does, so the count stays one line below the axis name.
    box.CurrentY = -(box.TextHeight(RankLetter(1)) / 2 + box.TextHeight(tr("Cards")) +
                     box.TextHeight(tr("Rounds Analyzed")));
    box.Print(RoundsAnalyzedText());
}

void WinRateGraph::DrawSuits(GraphCanvas& box) const {
    // Suits in table order, each over the one before: the last drawn shows where lines meet.
    for (int i = 1; i <= kSuits; ++i) {
        // Turns a 1-based suit and rank into an index and a rate into percent: suit 2, rank 1
        // reads element 13, and 0.25 becomes 25.
        const auto rate = [&](int j) { return 100.0f * rates_[std::size_t((i - 1) * kRanks + j - 1)]; };
        box.SetDrawWidth(2);
        for (int j = 2; j <= kRanks; ++j)
            box.Line(j - 1, rate(j - 1), j, rate(j), SuitColour(i, deck_));
        // The points follow their own suit's lines so that they lie on top of them; a later suit
        // can still cover both.
        box.SetDrawWidth(4);
        for (int j = 1; j <= kRanks; ++j)
            box.PSet(j, rate(j), RankGrey(j));
    }
}

}  // namespace trickmere
