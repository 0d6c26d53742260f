// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/placed_widget.h"

namespace trickmere {

// Keeps the twips and the scale, and works the pixel geometry out from both when either changes,
// never from earlier pixels.
PlacedWidget::PlacedWidget(QWidget* parent) : QWidget(parent) {}

void PlacedWidget::SetPlace(const TwipsRect& place) {
    place_ = place;
    setGeometry(place.ToPixels(scale_));
}

void PlacedWidget::SetScale(qreal scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    setGeometry(place_.ToPixels(scale_));
    update();
}

}  // namespace trickmere
