// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the analyzer's grid and graph share: the grid's heading cells are the graph's
// legend, so a suit's heading has the colour of its line and a rank's heading the grey of its
// points.

#include <QColor>
#include <cmath>

#include "board/widgets/deck_colours.h"

namespace trickmere {

// suit 1..4 in table order: spades, clubs, hearts, diamonds. With the four-colour deck the
// legend takes the deck's inks, so that the analyzer's suits look as the cards do.
inline QColor SuitColour(int suit, DeckColours deck = DeckColours::Two) {
    if (deck == DeckColours::Four)
        return SuitInk("SCHD"[(suit - 1) & 3], deck);
    switch (suit) {
        case 1:
            return QColor(255, 255, 0);
        case 2:
            return QColor(255, 0, 0);
        case 3:
            return QColor(0, 0, 255);
        default:
            return QColor(0, 255, 0);
    }
}

// rank 1..13 in table order (ace to two): from near black for the ace to white for the two,
// rounded half to even (20, 39, 59, ... 235, 255).
inline QColor RankGrey(int rank) {
    const int v = int(std::nearbyint(double(rank) / 13.0 * 255.0));
    return QColor(v, v, v);
}

}  // namespace trickmere
