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
#include <tuple>

#include "board/widgets/deck_colours.h"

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
    // The code of a face Face gave, or empty for any other picture.
    std::string_view CodeOf(const QPixmap& picture) const;

    // --- The face as shown ---------------------------------------------------------
    // Face keeps painting the two-colour deck at the table's own size: what the table shows is
    // refined from it when it is painted, in the deck's colours and at the size it is shown.
    DeckColours Deck() const { return deck_; }
    void SetDeckColours(DeckColours deck);
    // The face picture stands for, painted for devicePixels when it is shown larger than it
    // was painted or in the four-colour deck; picture itself otherwise (and for a picture that
    // is no face of this art).
    QPixmap Refined(const QPixmap& picture, QSize devicePixels);

    // --- Painting without a cache ----------------------------------------------------
    static QPixmap PaintFace(std::string_view code, qreal devicePixelRatio,
                             DeckColours deck = DeckColours::Two);
    // Arrow 1 to 4: lower right (into seat 1), lower left, upper left, upper right.
    static QPixmap PaintFlowArrow(int arrow, qreal devicePixelRatio);
    static QPixmap PaintBack(qreal devicePixelRatio);
    static QIcon WindowIcon();

  private:
    using SizedKey = std::tuple<std::string, int, int>;
    static constexpr std::size_t kSizedFaces = 200;

    qreal dpr_;
    DeckColours deck_ = DeckColours::Two;
    std::map<std::string, QPixmap, std::less<>> faces_;
    std::map<qint64, std::string> codes_;
    std::map<SizedKey, QPixmap> sized_;
    QPixmap none_;
    QPixmap back_;
};

}  // namespace trickmere
