// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/analyzer_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <cmath>

namespace trickmere {

// Floor, not truncation, keeps points just left of or above the area at negative pixels instead of
// folding them onto pixel 0. Width and Height are divisors, so neither may be zero. With Top 1,
// Height -1 and 200 pixels, y 0.25 gives -0.75 * 200 / -1 = 150.
QPoint UserScale::ToPixels(QSize area, double x, double y) const {
    return QPoint(int(std::floor((x - Left) * area.width() / Width)),
                  int(std::floor((y - Top) * area.height() / Height)));
}

GraphCanvas::GraphCanvas(QImage& image)
    : image_(image),
      painter_(&image),
      scale_{0, 0, image.deviceIndependentSize().width(), image.deviceIndependentSize().height()} {
    // Crisp one-pixel grid lines and exact colours: the graph's colours are the grid's legend.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // Text measured before any SetFont then matches what Print draws.
    font_ = painter_.font();
}

QSize GraphCanvas::Area() const {
    return image_.deviceIndependentSize().toSize();
}

void GraphCanvas::SetScale(double left, double top, double right, double bottom) {
    scale_ = UserScale::FromCorners(left, top, right, bottom);
}

QPoint GraphCanvas::ToPixels(double x, double y) const {
    return scale_.ToPixels(Area(), x, y);
}

double GraphCanvas::PixelsToWidth(double pixels) const {
    return std::abs(pixels * scale_.Width / Area().width());
}

double GraphCanvas::PixelsToHeight(double pixels) const {
    return std::abs(pixels * scale_.Height / Area().height());
}

void GraphCanvas::Clear(const QColor& background) {
    image_.fill(background);
}

void GraphCanvas::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    QPen pen(colour);
    if (drawStyle_ == LineStyle::Dotted) {
        pen.setWidth(1);
        // Dashes count in pen widths, so the width of 1 gives one pixel drawn, two skipped.
        pen.setDashPattern({1.0, 2.0});
    } else {
        pen.setWidth(drawWidth_);
        pen.setCapStyle(Qt::RoundCap);
    }
    painter_.setPen(pen);
    painter_.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
}

void GraphCanvas::PSet(double x, double y, const QColor& colour) {
    const QPoint centre = ToPixels(x, y);
    if (drawWidth_ <= 1) {
        painter_.setPen(colour);
        painter_.drawPoint(centre);
        return;
    }
    // An outline would make the dot wider than the draw width.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    const int d = drawWidth_;
    // A width of 5 spans centre - 2 to centre + 2; an even 4 spans centre - 2 to centre + 1.
    painter_.drawEllipse(QRect(centre.x() - d / 2, centre.y() - d / 2, d, d));
    painter_.setBrush(Qt::NoBrush);
}

void GraphCanvas::SetFont(const QFont& font) {
    font_ = font;
    painter_.setFont(font);
}

double GraphCanvas::TextWidth(const QString& text) const {
    return PixelsToWidth(QFontMetrics(font_).horizontalAdvance(text));
}

// The font alone decides the height, so an empty text still takes a full line.
double GraphCanvas::TextHeight(const QString&) const {
    return PixelsToHeight(QFontMetrics(font_).height());
}

void GraphCanvas::Print(const QString& text, double degrees) {
    const QPoint corner = ToPixels(CurrentX, CurrentY);
    painter_.save();
    painter_.setFont(font_);
    painter_.translate(corner);
    // QPainter turns clockwise for positive angles, hence the minus.
    painter_.rotate(-degrees);
    painter_.setPen(Qt::black);
    // drawText places the baseline, so the ascent brings the text's top to the corner.
    painter_.drawText(QPoint(0, QFontMetrics(font_).ascent()), text);
    painter_.restore();
    CurrentX = scale_.Left;
    // TextHeight is positive; when y grows upward, the negative Height makes this step lower
    // CurrentY.
    CurrentY += std::copysign(TextHeight(text), scale_.Height);  // one line down the image
}

}  // namespace trickmere
