// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's places and sizes are laid out in twips (1/1440 inch). This is the one place that
// turns them into the pixels Qt lays widgets out in: 15 twips a pixel, as at 96 dpi. Qt scales
// logical pixels to the screen itself, so the board keeps its proportions on any display.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace trickmere {

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel, so that a card raised and lowered by the same twips lands where it was.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A place and size in twips, as the layout tables give them.
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    QRect ToPixels() const {
        return QRect(TwipsToPixels(Left), TwipsToPixels(Top), TwipsToPixels(Width), TwipsToPixels(Height));
    }
    // On a table drawn scale times its own size. The edges are rounded, not the size, so that
    // what touches at the table's own size still touches; at scale 1 this is ToPixels().
    QRect ToPixels(qreal scale) const {
        if (scale == 1.0)
            return ToPixels();
        const auto edge = [scale](int twips) { return int(std::lround(twips * scale / kTwipsPerPixel)); };
        return QRect(QPoint(edge(Left), edge(Top)), QPoint(edge(Left + Width) - 1, edge(Top + Height) - 1));
    }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

inline QSize TwipsSize(int width, int height) {
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}
inline QPoint TwipsPoint(int left, int top) {
    return QPoint(TwipsToPixels(left), TwipsToPixels(top));
}
// Twips on a table drawn scale times its own size, in whole pixels.
inline int ScaledTwipsToPixels(int twips, qreal scale) {
    return scale == 1.0 ? TwipsToPixels(twips) : int(std::lround(twips * scale / kTwipsPerPixel));
}

}  // namespace trickmere
