// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/deck_colours.h"

#include <QSettings>

namespace trickmere {

namespace {

// Keeps the deck choice as one boolean in the user's settings, opened afresh for each read or
// write, so nothing is cached here; a missing key reads as false, hence two colours.
constexpr char kFourColourKey[] = "View/FourColourDeck";

QSettings ViewSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trickmere"),
                     QStringLiteral("Trickmere"));
}

}  // namespace

DeckColours ChosenDeckColours() {
    return ViewSettings().value(kFourColourKey, false).toBool() ? DeckColours::Four : DeckColours::Two;
}

void ChooseDeckColours(DeckColours deck) {
    ViewSettings().setValue(kFourColourKey, deck == DeckColours::Four);
}

}  // namespace trickmere
