// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four card choosers, one for each position in a trick. Each chooses one of the seat's
// unplayed cards from what the seat can see (its hand, the cards gone, the trick, the voids
// shown) and changes nothing.

#include "core/cards.h"
#include "core/table_state.h"

namespace trickmere {

struct Choice {
    trickmere::Card Card;
    // The lowest-club-first rule of trick 1 fixed the choice: a human may play only this card.
    bool Forced : 1 = false;
    // A top spade led by a spade-heavy hand, which the information log notes.
    bool TopSpadeLed : 1 = false;
};

Choice ChooseLead(const TableState& state, int seat);
Choice ChooseSecondHand(const TableState& state, int seat);
Choice ChooseThirdHand(const TableState& state, int seat);
Choice ChooseFourthHand(const TableState& state, int seat);

// The chooser for position 1..4 of the trick.
Choice ChooseForPosition(const TableState& state, int seat, int position);

}  // namespace trickmere
