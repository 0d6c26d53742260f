// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/card_index.h"

#include <array>

#include "core/game.h"

namespace trickmere {

// Rebuilds the bit indexes from the records they mirror: a hand's unplayed cards, the deck's cards
// gone, and a seat's voids. The rebuilds read whole tables, while LeaveTrick adds a single bit to
// Gone as a card leaves the trick, so both routes must agree on what counts as gone.
std::uint64_t HeldIndexOf(const Player& player) {
    // Each card's bit found in a table rather than computed, and without a branch, which the
    // pattern of played cards would defeat.
    static constexpr auto kLaneBit = [] {
        std::array<std::uint64_t, 10> bits{};
        for (int n = 1; n <= 4; ++n)
            bits[std::size_t(n * 2)] = HeldBit(n, 0);
        return bits;
    }();
    std::uint64_t held = 0;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = player.Hand[std::size_t(k)];
        const unsigned n = c.Suit.Number <= 4 ? c.Suit.Number : 0;
        // A played card picks an odd entry, which is 0, as are both entries of n = 0. An unplayed
        // card of suit 2 at position 5 takes entry 4, bit 16, and sets bit 21.
        held |= kLaneBit[n * 2 + unsigned(c.Played)] << k;
    }
    return held;
}

bool SuitsFallInHandOrder(const Player& player) {
    std::array<int, 4 + 1> last{};  // the value of each suit's card seen last; 0 for none yet
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = player.Hand[std::size_t(k)];
        if (c.IsBlank() || c.Suit.Number < 1 || c.Suit.Number > 4)
            continue;
        int& before = last[c.Suit.Number];
        // An equal value fails too: the fall must be strict.
        if (before != 0 && c.Rank.Value >= before)
            return false;
        before = c.Rank.Value;
    }
    return true;
}

std::uint64_t GoneIndexOf(const Game& game) {
    std::uint64_t gone = 0;
    for (int n = 1; n <= kDeckSize; ++n) {
        const Card& c = game.Deck[std::size_t(n)];
        // A card still lying in the trick is left out until LeaveTrick clears its mark.
        gone |= c.Played && !c.InTrick ? GoneBit(n) : 0;
    }
    return gone;
}

void IndexDeck(Game& game) {
    game.Gone = GoneIndexOf(game);
}

void LeaveTrick(Game& game, int deckIndex) {
    Card& card = game.Deck[std::size_t(deckIndex)];
    card.InTrick = false;
    game.Gone |= card.Played ? GoneBit(deckIndex) : 0;
}

std::uint8_t SuitBitsOfLetters(const Game& game, std::string_view letters) {
    unsigned suits = 0;
    // The zero test keeps a suit whose letter is unset from matching a NUL; repeated letters set
    // the same bit again.
    for (char letter : letters)
        for (int n = 1; n <= 4; ++n)
            suits |= unsigned(letter != 0 && game.Suits[std::size_t(n)].Letter == letter) << n;
    return std::uint8_t(suits);
}

void IndexVoids(const Game& game, Player& player) {
    player.NextVoidSuits = SuitBitsOfLetters(game, player.NextVoids);
    player.PrevVoidSuits = SuitBitsOfLetters(game, player.PrevVoids);
    player.PartnerVoidSuits = SuitBitsOfLetters(game, player.PartnerVoids);
}

}  // namespace trickmere
