// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something that follows a game from outside: a record of the plays, a save now and then, a
// run that stops after so many hands. It sees the game's events and changes nothing itself.

#include "core/cards.h"

namespace trickmere {

struct Game;

class GameObserver {
  public:
    virtual ~GameObserver() = default;

    // A card has been played to the trick.
    virtual void CardPlayed(const Game&, int /*seat*/, Card) {}
    // A hand has been played out. False asks the game to end after this hand.
    virtual bool HandCompleted(const Game&) { return true; }
};

}  // namespace trickmere
