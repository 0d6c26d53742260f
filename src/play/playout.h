// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand played out on a copy of the table, with the choosers for every seat: nothing shown,
// nothing learned, no player asked; the nil roles played as the computer plays them. What a player that looks ahead simulates.
//
//   TableState copy = game.State;   // a few hundred bytes, no allocation
//   PlayOutHand(copy);              // the rest of the hand as the computer would play it
//   copy.Players[seat].Tricks ...

#include "core/table_state.h"

namespace trickmere {

// Plays the hand in progress to its end: the trick in progress first (from whichever seat is
// to play), then every trick after it. A state whose last trick is finished is left as it is.
void PlayOutHand(TableState& state);

}  // namespace trickmere
