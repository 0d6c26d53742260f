#include "core/hand_index.h"

#include <array>

namespace trickmere {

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
        held |= kLaneBit[n * 2 + unsigned(c.Played)] << k;
    }
    return held;
}

}  // namespace trickmere
