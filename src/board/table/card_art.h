// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the game, all drawn by our own painting code: the 52 card faces (found by their
// code, "AS" to "2D"), the four flow arrows and the window icon. Faces are 73 x 97 logical pixels
// and are painted at the screen's device pixel ratio, so they stay crisp on a dense display.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <map>
#include <string>
#include <string_view>

namespace trickmere {

class CardArt {
  public:
    static constexpr QSize kCardSize{73, 97};
    static constexpr QSize kArrowSize{32, 32};

    explicit CardArt(qreal devicePixelRatio = 1.0);

    // The face of code ("AS", "TC", "2D"), painted once and kept; a null pixmap for a code that
    // names no card.
    const QPixmap& Face(std::string_view code);
    // A card face down, as the other seats' backs look; painted once and kept.
    const QPixmap& Back();

    // --- Painting without a cache ----------------------------------------------------
    static QPixmap PaintFace(std::string_view code, qreal devicePixelRatio);
    // Arrow 1 to 4: lower right (into seat 1), lower left, upper left, upper right.
    static QPixmap PaintFlowArrow(int arrow, qreal devicePixelRatio);
    static QPixmap PaintBack(qreal devicePixelRatio);
    static QIcon WindowIcon();

  private:
    qreal dpr_;
    std::map<std::string, QPixmap, std::less<>> faces_;
    QPixmap none_;
    QPixmap back_;
};

}  // namespace trickmere
