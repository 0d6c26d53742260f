#pragma once
// The random draws of the deal: a deck position not yet dealt, and a seat. Each is a uniform
// draw from which the deal rejects what it cannot use, as the deal is meant to be; these
// only make the draws and the rejections cheap, a few bits of a 64-bit number each.

#include <bit>
#include <cstdint>

#include "core/random.h"

namespace trickmere {

// A position 1..52 not in dealt, uniformly. dealt holds bit a - 1 for each dealt position a
// and must have bits 52..63 set: they stand for the draws that name no position, so that one
// test turns both away.
//
// A position is drawn as six random bits: 0..63 uniformly, and drawing again on the twelve
// values that name no position leaves 1..52 uniform. Ten such draws come from one 64-bit
// number and are tested against the dealt positions together: drawing again on a dealt card
// then costs no branch of its own, where one per draw would be mispredicted by the hundred in
// every deal. Unused draws are dropped, which leaves the ones taken independent and uniform.
inline int DrawUndealt(Random& rng, std::uint64_t dealt) {
    constexpr int kPerNumber = 64 / 6;
    for (;;) {
        const std::uint64_t draws = rng.Next();
        unsigned open = 0;
        for (int j = 0; j < kPerNumber; ++j)
            open |= unsigned(~dealt >> ((draws >> (6 * j)) & 63) & 1) << j;
        if (open != 0)
            return int((draws >> (6 * std::countr_zero(open))) & 63) + 1;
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
