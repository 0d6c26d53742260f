// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four card choosers, one for each position in a trick. Each chooses one of the seat's
// unplayed cards from what the seat can see (its hand, the cards gone, the trick, the voids
// shown) and changes nothing.

#include "core/cards.h"
#include "core/choice.h"
#include "core/table_state.h"

namespace trickmere {

Choice ChooseLead(const TableState& state, int seat);
Choice ChooseSecondHand(const TableState& state, int seat);
Choice ChooseThirdHand(const TableState& state, int seat);
Choice ChooseFourthHand(const TableState& state, int seat);

// The chooser for position 1..4 of the trick.
Choice ChooseForPosition(const TableState& state, int seat, int position);

}  // namespace trickmere
