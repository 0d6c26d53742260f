// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/legal_cards.h"

#include "core/game.h"
#include "play/play_card.h"
#include "play/queries.h"
#include "play/suit_sets.h"

namespace trickmere {

HandPositions LegalCards(const Game& game, const Card& suggestion, bool isLead, bool forced) {
    HandPositions legal;
    if (forced) {
        if (suggestion.HandPos >= 1 && suggestion.HandPos <= kHandSize)
            legal.set(suggestion.HandPos);
        return legal;
    }
    std::string allowed = PlayableSuits(game, 1);
    // A leader with any side card left may not open spades before they are broken.
    if (isLead && !game.SpadesBroken && !HasOnlySpades(game, 1))
        allowed = MaskChars(allowed, SpadeSet(game));
    const Player& human = game.Players[1];
    for (int k = 1; k <= kHandSize; ++k)
        legal.set(std::size_t(k), HasSuit(allowed, human.Hand[std::size_t(k)].Suit.Letter));
    return legal;
}

}  // namespace trickmere
