// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/rotated_text.h"

#include <cmath>
#include <limits>

#include "board/analyzer/analyzer_canvas.h"
#include "board/analyzer/analyzer_fonts.h"
#include "board/widgets/twips.h"

namespace trickmere {

// Prints text at an angle on a graph canvas. PrintRotated has the size and angle turned into a
// font request, lends the canvas a matching font, sets the position, prints, and puts the canvas's
// own font back.
std::optional<RotatedFontRequest> MakeRotatedFontRequest(const QString& faceName, std::int16_t size,
                                                         std::int16_t angle, double twipsPerPixelY) {
    const int twips = int(size) * -20;
    // The product is checked as an int, before any narrowing: size 1638 gives -32760 and passes,
    // 1639 gives -32780 and is refused.
    if (twips < std::numeric_limits<std::int16_t>::min() || twips > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    RotatedFontRequest request;
    request.Escapement = int(angle) * 10;
    request.FaceName = faceName;
    // Size 7 is -140 twips; at 15 twips a pixel that is -9.33, rounded to -9.
    request.Height = int(std::nearbyint(float(twips) / float(twipsPerPixelY)));
    return request;
}

void PrintRotated(const QString& text, GraphCanvas& box, const QString& faceName, std::int16_t size,
                  std::int16_t angle, float x, float y) {
    const auto request = MakeRotatedFontRequest(faceName, size, angle, kTwipsPerPixel);
    if (!request)
        return;
    // Height 0 asks for the face's default size; take the box's.
    const int pixels = request->Height != 0 ? std::abs(request->Height) : box.Font().pixelSize();
    const QFont boxFont = box.Font();
    box.SetFont(NearestFont(request->FaceName, pixels));
    box.CurrentX = x;
    box.CurrentY = y;
    box.Print(text, request->Escapement / 10.0);
    box.SetFont(boxFont);
}

}  // namespace trickmere
