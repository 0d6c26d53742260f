// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ink of each suit. The usual deck has two inks, so a club passes for a spade and a diamond
// for a heart at a glance; the four-colour deck gives every suit its own. The choice is the
// user's, kept with the other view choices, and read by whatever paints a suit: the table's and
// the review's card faces and the analyzer's legend.

#include <QColor>

namespace trickmere {

enum class DeckColours { Two, Four };

// suit: 'S', 'H', 'D' or 'C'.
inline QColor SuitInk(char suit, DeckColours deck) {
    const bool red = suit == 'H' || suit == 'D';
    if (deck == DeckColours::Two)
        return red ? QColor(200, 0, 0) : QColor(0, 0, 0);
    switch (suit) {
        case 'H':
            return QColor(200, 0, 0);
        case 'D':
            return QColor(0, 70, 210);
        case 'C':
            return QColor(0, 140, 0);
        default:
            return QColor(0, 0, 0);
    }
}

// The user's choice, as View > Four-Colour Deck last left it (the two-colour deck until then).
DeckColours ChosenDeckColours();
void ChooseDeckColours(DeckColours deck);

}  // namespace trickmere
