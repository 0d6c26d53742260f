// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rounded panels laid over the table (the hand's score, the note beside the hand): a rim
// and corners that grow with the panel, as the table's fonts do.

#include <QColor>
#include <QWidget>

namespace trickmere {

// Paints widget whole as a panel of fill with a rim of edge, the rim height / rimDivisor wide
// (at least a pixel) and the corners rounded by height / roundDivisor.
void PaintRoundedPanel(QWidget& widget, const QColor& edge, const QColor& fill, qreal rimDivisor,
                       qreal roundDivisor);

}  // namespace trickmere
