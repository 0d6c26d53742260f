// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's fonts. The windows were laid out for a small sans serif; where that face is
// missing the nearest one the machine has stands in (DejaVu Sans comes with the game's
// dependencies and also draws the suit symbols; its condensed cut keeps the narrow face's
// line breaks).

#include <QFont>
#include <QStringList>

namespace trickmere {

inline QFont UiFont(qreal pointSize = 8, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace trickmere
