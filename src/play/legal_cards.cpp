// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/legal_cards.h"

#include "play/queries.h"

namespace trickmere {

CardSet LegalCards(const TableState& state, int seat, int position, const Choice& suggestion) {
    if (suggestion.Forced)
        return SetOf(suggestion.Card);
    const SeatHand hand(state, seat);
    SuitSet allowed = PlayableSuits(hand);
    if (position == 1 && !state.SpadesBroken && !hand.OnlySpades())
        allowed &= SuitSet(~kSpadeSuit);
    return hand.Held(allowed);
}

}  // namespace trickmere
