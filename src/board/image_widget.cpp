// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/image_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace trickmere {

ImageWidget::ImageWidget(int index, QWidget* parent) : PlacedWidget(parent), index_(index) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageWidget::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void ImageWidget::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawPixmap(rect(), picture_);
    else
        p.drawPixmap(0, 0, picture_);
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
