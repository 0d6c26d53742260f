// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/rounded_panel.h"

#include <QPainter>
#include <algorithm>

namespace trickmere {

// Fills and strokes one rounded rectangle, with rim and corners both derived from the widget's
// height.
void PaintRoundedPanel(QWidget& widget, const QColor& edge, const QColor& fill, qreal rimDivisor,
                       qreal roundDivisor) {
    QPainter p(&widget);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rim = std::max<qreal>(1.0, widget.height() / rimDivisor);
    const qreal round = widget.height() / roundDivisor;
    p.setPen(QPen(edge, rim));
    p.setBrush(fill);
    // A pen straddles its outline, so a rim of 4 is inset by 2 to stay inside the widget.
    p.drawRoundedRect(QRectF(widget.rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), round, round);
}

}  // namespace trickmere
