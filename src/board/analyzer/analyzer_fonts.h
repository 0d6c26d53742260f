// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts asked for by face name. Where the face is not installed, the nearest
// the machine has stands in: a metric twin first, then a face of the same build, then any sans.

#include <QFont>
#include <QString>

namespace trickmere {

// pixelHeight is the character height (the em), not the height of a line.
QFont NearestFont(const QString& face, int pixelHeight);

// A size in points as pixels of the analyzer's screen (15 twips a pixel), rounded half to even.
int PointsToPixels(double points);

}  // namespace trickmere
