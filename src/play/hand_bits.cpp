// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/hand_bits.h"

#include "core/card_index.h"

namespace trickmere {

// Converts between suit letters and suit sets, and takes the snapshot of a hand that the mask
// queries read.
SuitBits SuitBitsOf(const Game& game, std::string_view letters) {
    return SuitBitsOfLetters(game, letters);
}

std::string SuitLetters(const Game& game, SuitBits suits) {
    std::string letters;
    for (int n = 1; n <= 4; ++n)
        if (suits & SuitBit(n))
            letters.push_back(game.Suits[std::size_t(n)].Letter);
    return letters;
}

// The lanes and led suit are copied but the cards are read by reference, so a snapshot is stale
// once the hand changes.
HandBits::HandBits(const Game& game, int seat)
    : game_(game),
      player_(game.Players[std::size_t(seat)]),
      seat_(seat),
      lanes_(player_.Held),
      led_(LedSuitBits(game)),
      lowestStart_(game.Ranks[1].Value) {
    CheckHandIndex(player_);
    CheckVoidIndex(game, player_);
}

}  // namespace trickmere
