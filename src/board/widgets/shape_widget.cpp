// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/shape_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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
