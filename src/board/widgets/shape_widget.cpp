// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/shape_widget.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "board/widgets/accessible_widgets.h"

namespace trickmere {

ShapeWidget::ShapeWidget(QWidget* parent) : PlacedWidget(parent) {
    InstallBoardAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::SetKind(Kind kind) {
    kind_ = kind;
    update();
}
void ShapeWidget::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}
void ShapeWidget::SetBorderWidth(int pixels) {
    borderWidth_ = std::max(0, pixels);
    update();
}
void ShapeWidget::SetBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    update();
}
void ShapeWidget::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}
void ShapeWidget::SetFillStyle(FillStyle style) {
    fillStyle_ = style;
    update();
}
void ShapeWidget::SetFillColor(const QColor& color) {
    fillColor_ = color;
    update();
}

namespace {

// The pixels Qt's diagonal cross pattern sets in each 8 x 8 tile, counted from the painter's
// origin: the two diagonals.
bool InCrossPattern(int x, int y) {
    x &= 7;
    y &= 7;
    return x == y || x == 7 - y;
}

// Whether the painter draws straight onto a raster image, whole pixels apart from the widget's
// own: then a picture made in the widget's pixels lands on the very pixels a fill would.
bool PaintsWholePixels(const QPainter& p) {
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

}  // namespace

// A pattern brush costs a good deal on its first fill (Qt sets the pattern up then) and every
// fill after it is a tiled blend through the slow path. The same pixels come from the outline's
// coverage, filled solid, keeping only the pattern's pixels: that is exactly what the pattern
// fill blends, so laid over the widget it leaves the very colours the fill would.
const QImage& ShapeWidget::CrossHatch(const QPainterPath& path, bool antialiased) {
    const HatchKey key{size(), path.boundingRect(), fillColor_.rgba(), antialiased};
    if (!hatch_.isNull() && hatchKey_ == key)
        return hatch_;
    hatchKey_ = key;
    // The pattern follows each widget's own origin, so shapes alike (the four card places, the
    // backs of a hand) share one picture.
    if (parentWidget())
        for (const ShapeWidget* twin : parentWidget()->findChildren<ShapeWidget*>(Qt::FindDirectChildrenOnly))
            if (twin != this && !twin->hatch_.isNull() && twin->hatchKey_ == key) {
                hatch_ = twin->hatch_;
                return hatch_;
            }
    hatch_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    hatch_.fill(Qt::transparent);
    {
        QPainter p(&hatch_);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.fillPath(path, fillColor_);
    }
    for (int y = 0; y < hatch_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(hatch_.scanLine(y));
        for (int x = 0; x < hatch_.width(); ++x)
            if (!InCrossPattern(x, y))
                line[x] = 0;
    }
    return hatch_;
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRectF box = rect();
    if (kind_ == Kind::Square) {
        const qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The border lies inside the box, so the box's outer edge is the shape's outer edge.
    const qreal border = borderWidth_ * Scale();
    const qreal inset = border / 2.0;
    const QRectF outline = box.adjusted(inset, inset, -inset, -inset);
    const bool rounded = kind_ == Kind::RoundedRectangle;
    const qreal radius = rounded ? std::min(outline.width(), outline.height()) / 8.0 : 0.0;
    p.setRenderHint(QPainter::Antialiasing, rounded);

    QPainterPath path;
    if (rounded)
        path.addRoundedRect(outline, radius, radius);
    else
        path.addRect(outline);

    if (backColor_.isValid())
        p.fillPath(path, backColor_);
    switch (fillStyle_) {
        case FillStyle::Transparent:
            break;
        case FillStyle::Solid:
            p.fillPath(path, fillColor_);
            break;
        case FillStyle::DiagonalCross:
            if (PaintsWholePixels(p) && p.brushOrigin() == QPointF(0, 0))
                p.drawImage(0, 0, CrossHatch(path, rounded));
            else
                p.fillPath(path, QBrush(fillColor_, Qt::DiagCrossPattern));
            break;
    }
    if (borderWidth_ > 0) {
        QPen pen(borderColor_, border);
        pen.setJoinStyle(Qt::MiterJoin);
        if (borderStyle_ == BorderStyle::Dotted)
            pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

}  // namespace trickmere
