// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four card choosers, one for each position in a trick. Each returns a copy of one of the
// seat's unplayed hand cards and changes no game state; forced is set only when the
// lowest-club-first rule of trick 1 fixed the choice, and never cleared.

#include "core/cards.h"

namespace trickmere {

struct Game;

Card ChooseLead(const Game& game, int seat, bool& forced);
Card ChooseSecondHand(const Game& game, int seat, bool& forced);
Card ChooseThirdHand(const Game& game, int seat, bool& forced);
Card ChooseFourthHand(const Game& game, int seat, bool& forced);

// The chooser for position 1..4 of the trick.
Card ChooseForPosition(const Game& game, int seat, int position, bool& forced);

}  // namespace trickmere
