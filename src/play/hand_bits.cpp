#include "play/hand_bits.h"

namespace trickmere {

SuitBits SuitBitsOf(const Game& game, std::string_view letters) {
    SuitBits suits = 0;
    for (char c : letters) {
        if (c == 0)
            continue;
        for (int n = 1; n <= 4; ++n)
            suits |= game.Suits[std::size_t(n)].Letter == c ? SuitBit(n) : SuitBits(0);
    }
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
      led_(LedSuitBits(game)),
      lowestStart_(game.Ranks[1].Value) {
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = player_.Hand[std::size_t(k)];
        value_[std::size_t(k)] = c.Rank.Value;
        // A blank place (a hand of fewer than 13 cards) belongs to no suit.
        const unsigned n = c.Suit.Number;
        const bool counts = !c.Played && n >= 1 && n <= 4;
        const std::uint64_t bit = std::uint64_t(1) << (16 * ((n - 1) & 3) + unsigned(k));
        lanes_ |= counts ? bit : 0;
    }
}

}  // namespace trickmere
