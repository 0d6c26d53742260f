// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/image_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace trickmere {

ImageWidget::ImageWidget(int index, QWidget* parent) : PlacedWidget(parent), index_(index) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageWidget::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    veiledPicture_ = QPixmap();
    update();
}

void ImageWidget::SetVeiled(bool veiled) {
    if (veiled == veiled_)
        return;
    veiled_ = veiled;
    update();
}

namespace {

const QColor kVeil(0, 40, 0, 120);

QPixmap UnderVeil(const QPixmap& picture) {
    QPixmap veiled = picture;
    QPainter p(&veiled);
    // Source-atop keeps the picture's own transparency: the card's corners stay clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), kVeil);
    return veiled;
}

}  // namespace

void ImageWidget::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    if (veiled_ && veiledPicture_.isNull())
        veiledPicture_ = UnderVeil(picture_);
    const QPixmap& shown = veiled_ ? veiledPicture_ : picture_;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawPixmap(rect(), shown);
    else
        p.drawPixmap(0, 0, shown);
}

// The press counts as the click, so the first press of a double click raises the card and the
// double click that follows plays it.
void ImageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked(index_);
}

void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(index_);
}

}  // namespace trickmere
