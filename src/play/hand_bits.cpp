#include "play/hand_bits.h"

#include <cstdio>
#include <cstdlib>

#include "core/hand_index.h"

namespace trickmere {

SuitBits SuitBitsOf(const Game& game, std::string_view letters) {
    SuitBits suits = 0;
    for (char c : letters)
        suits |= SuitBitOf(game, c);
    return suits;
}

std::string SuitLetters(const Game& game, SuitBits suits) {
    std::string letters;
    for (int n = 1; n <= 4; ++n)
        if (suits & SuitBit(n))
            letters.push_back(game.Suits[std::size_t(n)].Letter);
    return letters;
}

HandBits::HandBits(const Game& game, int seat)
    : game_(game),
      player_(game.Players[std::size_t(seat)]),
      seat_(seat),
      lanes_(player_.Held),
      led_(LedSuitBits(game)),
      lowestStart_(game.Ranks[1].Value) {
#ifdef TRICKMERE_CHECK_HAND_INDEX
    // The checking build proves on every choice that whatever wrote this hand kept its index.
    if (lanes_ != HeldIndexOf(player_)) {
        std::fprintf(stderr, "seat %d: the hand's index does not match its cards\n", seat);
        std::abort();
    }
#endif
}

}  // namespace trickmere
