// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random draws of the deal: a deck position not yet dealt, a seat, a suit not yet placed.
// Each is a uniform draw that the deal rejects and draws again while it cannot use it. They
// take their numbers a few bits at a time from the generator's 64-bit numbers, in the same
// order in every version, so that a seeded run deals exactly the same hands everywhere.

#include <bit>
#include <cstdint>

#include "core/random.h"

namespace trickmere {

// A position 1..52 not in dealt (bit a - 1 for each dealt position a). A 64-bit number is read
// as up to ten draws of six bits, lowest first, each 0..63 uniformly; the first that names an
// open position is taken and the rest of the number is dropped. The deal reads only the first
// four draws of each number for its first 24 cards and all ten after.
template <int kDrawsPerNumber>
int DrawUndealt(Random& rng, std::uint64_t dealt) {
    // Positions 53..64 (the draws 52..63) name no card: they count as dealt.
    const std::uint64_t closed = dealt | ~std::uint64_t(0) << 52;
    for (;;) {
        const std::uint64_t draws = rng.Next();
        unsigned open = 0;  // bit j for each of the number's draws that names an open position
        for (int j = 0; j < kDrawsPerNumber; ++j)
            open |= unsigned((~closed >> ((draws >> (6 * j)) & 63)) & 1) << j;
        if (open != 0)
            return int((draws >> (6 * std::countr_zero(open))) & 63) + 1;
    }
}

// One of 1..4 not in closed (bit n - 1 for each closed n): a place in the suit order, or the
// suit of a hand's next block. A 64-bit number is read as 32 draws of two bits, lowest first;
// the first open one is taken.
inline int DrawOpenOfFour(Random& rng, unsigned closed) {
    for (;;) {
        const std::uint64_t draws = rng.Next();
        constexpr std::uint64_t kLowBits = 0x5555555555555555ull;
        std::uint64_t open = 0;  // the low bit of each two-bit draw that names an open value
        for (unsigned value = 0; value < 4; ++value) {
            const std::uint64_t differs = draws ^ (kLowBits * value);  // 00 where the draw is value
            const std::uint64_t isOpen = std::uint64_t(0) - ((~closed >> value) & 1);
            open |= ~(differs | differs >> 1) & kLowBits & isOpen;
        }
        if (open != 0)
            return int((draws >> std::countr_zero(open)) & 3) + 1;
    }
}

// Seats 1..4, two bits each, 32 from every 64-bit number. One stream serves a whole deal.
class SeatDraws {
  public:
    int Next(Random& rng) {
        if (left_ == 0) {
            bits_ = rng.Next();
            left_ = 32;
        }
        const int seat = int(bits_ & 3) + 1;
        bits_ >>= 2;
        --left_;
        return seat;
    }

  private:
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

}  // namespace trickmere
