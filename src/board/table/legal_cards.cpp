// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/legal_cards.h"

#include "play/legal_cards.h"

namespace trickmere {

HandPositions LegalPositions(const TableState& state, int position, const Choice& suggestion) {
    const CardSet legal = LegalCards(state, 1, position, suggestion);
    const auto hand = HandInOrder(state.Players[1]);
    HandPositions positions;
    for (int k = 1; k <= kHandSize; ++k)
        positions.set(std::size_t(k), !hand[k].IsBlank() && Contains(legal, hand[k]));
    return positions;
}

}  // namespace trickmere
