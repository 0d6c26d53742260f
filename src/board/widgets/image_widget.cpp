// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/image_widget.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "board/widgets/accessible_widgets.h"

namespace trickmere {

// Paints a picture, refined and veiled as asked, and reports left presses by index. Setters store
// their state and schedule a repaint; paintEvent then takes the pixmap from Shown(), which passes
// it through the refiner if there is one, and lays the veil over the result. The veiled copy is
// reused until the picture is set again or the shown pixmap's cache key differs. A change of
// picture, veil or enabled state is also announced to accessibility clients.
ImageWidget::ImageWidget(int index, QWidget* parent) : PlacedWidget(parent), index_(index) {
    setAttribute(Qt::WA_NoSystemBackground);
    InstallBoardAccessibility();
}

void ImageWidget::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    veiledPicture_ = QPixmap();
    update();
    NotifyNameChanged();
}

QString ImageWidget::Description() const {
    if (!accessibleName().isEmpty())
        return accessibleName();
    return describer_ ? describer_() : QString();
}

void ImageWidget::NotifyNameChanged() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ImageWidget::changeEvent(QEvent* event) {
    PlacedWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NotifyNameChanged();
}

// The veiled copy can stay: paintEvent compares cache keys and makes a new one if this refiner
// gives another pixmap.
void ImageWidget::SetRefiner(Refiner refiner) {
    refiner_ = std::move(refiner);
    update();
}

void ImageWidget::SetVeiled(bool veiled) {
    if (veiled == veiled_)
        return;
    veiled_ = veiled;
    update();
    NotifyNameChanged();
}

namespace {

const QColor kVeil(0, 40, 0, 120);

QPixmap UnderVeil(const QPixmap& picture) {
    // The copy shares its pixels until the painter opens on it, so the caller's picture stays
    // unveiled.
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

QPixmap ImageWidget::Shown() const {
    if (picture_.isNull() || !refiner_)
        return picture_;
    // Drawn at its own size from the top left, the picture grows with the table all the same.
    const QSizeF logical = stretch_ ? QSizeF(size()) : picture_.deviceIndependentSize() * Scale();
    // A 100 x 150 picture at scale 1.5 on a screen of ratio 2 asks for 300 x 450 device pixels.
    return refiner_(picture_, (logical * devicePixelRatioF()).toSize());
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPixmap shown = Shown();
    // An equal cache key means the refiner, if any, gave the picture back untouched, so at scale 1
    // it is drawn without resampling.
    const bool asPainted = Scale() == 1.0 && shown.cacheKey() == picture_.cacheKey();
    if (veiled_) {
        if (veiledPicture_.isNull() || veiledFrom_ != shown.cacheKey()) {
            veiledFrom_ = shown.cacheKey();
            veiledPicture_ = UnderVeil(shown);
        }
        shown = veiledPicture_;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawPixmap(rect(), shown);
    else if (asPainted)
        p.drawPixmap(0, 0, shown);
    else
        p.drawPixmap(QRectF(QPointF(0, 0), picture_.deviceIndependentSize() * Scale()), shown, shown.rect());
}

// The press counts as the click, so the first press of a double click raises the card and the
// double click that follows plays it.
void ImageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked(index_);
}

void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's own handler would call mousePressEvent; leaving it out keeps the second press from
    // emitting Clicked too.
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(index_);
}

}  // namespace trickmere
