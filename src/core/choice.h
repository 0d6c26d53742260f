// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seat's card as the rule lists choose it, with what the table does with that choice.

#include "core/cards.h"

namespace trickmere {

struct Choice {
    trickmere::Card Card;
    // The lowest-club-first rule of trick 1 fixed the choice: a human may play only this card.
    bool Forced : 1 = false;
    // A top spade led by a spade-heavy hand, which the information log notes.
    bool TopSpadeLed : 1 = false;

    bool operator==(const Choice& other) const {
        return Card == other.Card && Forced == other.Forced && TopSpadeLed == other.TopSpadeLed;
    }
};

}  // namespace trickmere
