// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/legal_cards.h"

namespace trickmere {

CardSet LegalCards(const TableState& state, int seat, int position, const Choice& suggestion) {
    if (suggestion.Forced)
        return SetOf(suggestion.Card);
    const SuitSet led = state.LedSuit ? SuitBit(*state.LedSuit) : SuitSet(0);
    return LegalByRules(state.Players[seat].Hand, led, position == 1, state.SpadesBroken);
}

}  // namespace trickmere
