// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text at an angle on a graph canvas. The font is described the way a platform font request
// describes it (face, character height in pixels from a size in points and the screen's
// vertical resolution, angle in tenths of a degree), so that the text has the same size and
// place as the platform would give it.

#include <QString>
#include <cstdint>
#include <optional>

namespace trickmere {

class GraphCanvas;

struct RotatedFontRequest {
    int Escapement = 0;  // tenths of a degree, counter-clockwise
    int Height = 0;      // negative: the character height in pixels
    QString FaceName;
};

// Nothing when the height does not fit the 16-bit product of the size in points and the twips
// per point.
std::optional<RotatedFontRequest> MakeRotatedFontRequest(const QString& faceName, std::int16_t size,
                                                         std::int16_t angle, double twipsPerPixelY);

// Prints text on box with its first character's top-left corner at (x, y) in the box's scale,
// turned counter-clockwise by angle degrees: 90 reads upward and stands to the right of (x, y).
// The box's own font is untouched. A request that cannot be made prints nothing, silently.
void PrintRotated(const QString& text, GraphCanvas& box, const QString& faceName, std::int16_t size,
                  std::int16_t angle, float x, float y);

}  // namespace trickmere
