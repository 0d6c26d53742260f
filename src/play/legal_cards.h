// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards the human may play: the led suit while the seat holds it, any card otherwise;
// no spade led before spades are broken while the seat holds anything else; and only the
// suggested card when the lowest-club-first rule forced the computer's choice.

#include "core/cards.h"
#include "core/table_state.h"
#include "play/choosers.h"

namespace trickmere {

// Of seat's unplayed cards, those it may play at position 1..4, given the chooser's choice
// for it.
CardSet LegalCards(const TableState& state, int seat, int position, const Choice& suggestion);

}  // namespace trickmere
