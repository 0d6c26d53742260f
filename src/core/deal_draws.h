// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random draws of the deal: a deck position not yet dealt, a seat, a suit not yet placed.
// Each is a uniform draw from which the deal rejects what it cannot use, as the deal is meant
// to be; these only make the draws and the rejections cheap, a few bits of a 64-bit number
// each.

#include <bit>
#include <cstdint>

#include "core/random.h"

namespace trickmere {

// A position 1..52 not in dealt, uniformly. dealt holds bit a - 1 for each dealt position a
// and must have bits 52..63 set: they stand for the draws that name no position, so that one
// test turns both away.
//
// A position is drawn as six random bits: 0..63 uniformly, and drawing again on the twelve
// values that name no position leaves 1..52 uniform. Up to ten such draws come from one 64-bit
// number and are tested against the dealt positions together: drawing again on a dealt card
// then costs no branch of its own, where one per draw would be mispredicted by the hundred in
// every deal. Unused draws are dropped, which leaves the ones taken independent and uniform.
// kTested is how many are tried at once: while most of the deck is still open, a few nearly
// always hold one, and testing all ten would be work thrown away.
template <int kTested = 64 / 6>
int DrawUndealt(Random& rng, std::uint64_t dealt) {
    static_assert(kTested >= 1 && kTested <= 64 / 6);
    for (;;) {
        const std::uint64_t draws = rng.Next();
        unsigned open = 0;
        for (int j = 0; j < kTested; ++j)
            open |= unsigned(~dealt >> ((draws >> (6 * j)) & 63) & 1) << j;
        if (open != 0)
            return int((draws >> (6 * std::countr_zero(open))) & 63) + 1;
    }
}

// One of 1..4 not in closed (bit n - 1 for each closed n), uniformly: the suit of a hand's next
// block, or a place in the suit order. Two random bits make one draw, and the 32 draws of a
// 64-bit number are matched against the open values all at once, so that drawing again on a
// closed value costs no branch.
inline int DrawOpenOfFour(Random& rng, unsigned closed) {
    constexpr std::uint64_t kLowBits = 0x5555555555555555ull;
    for (;;) {
        const std::uint64_t draws = rng.Next();
        std::uint64_t open = 0;
        for (unsigned v = 0; v < 4; ++v) {
            const std::uint64_t other = draws ^ (kLowBits * v);  // draws of v become 00
            const std::uint64_t wanted = std::uint64_t(0) - ((~closed >> v) & 1);
            open |= ~(other | other >> 1) & kLowBits & wanted;
        }
        if (open != 0)
            return int((draws >> std::countr_zero(open)) & 3) + 1;
    }
}

// Seats are drawn as two random bits each, 32 from every 64-bit number.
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
