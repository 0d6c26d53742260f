// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/analyzer_fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "board/widgets/twips.h"

namespace trickmere {

namespace {

QStringList StandIns(const QString& face) {
    // "Small Fonts" is a narrow face made for tiny sizes; a condensed face keeps the graph's
    // axis labels clear of its rotated title.
    if (face.compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                QStringLiteral("Arial Narrow")};
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica"),
                QStringLiteral("DejaVu Sans")};
    return {};
}

}  // namespace

QFont NearestFont(const QString& face, int pixelHeight) {
    QFont font;
    font.setFamilies(QStringList{face} + StandIns(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Normal);
    return font;
}

int PointsToPixels(double points) {
    return int(std::nearbyint(points * 20.0 / kTwipsPerPixel));
}

}  // namespace trickmere
