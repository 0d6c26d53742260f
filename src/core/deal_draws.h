// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random draws of the deal: a deck position not yet dealt, a seat, a suit not yet placed.
// Each is a uniform draw that the deal rejects and draws again while it cannot use it. They
// take their numbers a few bits at a time from the generator's 64-bit numbers, in the same
// order in every version, so that a seeded run deals exactly the same hands everywhere.

#include <cstdint>

#include "core/random.h"

namespace trickmere {

// A position 1..52 not in dealt (bit a - 1 for each dealt position a). A 64-bit number is read
// as up to ten draws of six bits, lowest first, each 0..63 uniformly; the first that names an
// open position is taken and the rest of the number is dropped. The deal reads only the first
// four draws of each number for its first 24 cards and all ten after.
inline int DrawUndealt(Random& rng, std::uint64_t dealt, int drawsPerNumber) {
    for (;;) {
        const std::uint64_t draws = rng.Next();
        for (int j = 0; j < drawsPerNumber; ++j) {
            const int position = int((draws >> (6 * j)) & 63);
            if (position < 52 && ((dealt >> position) & 1) == 0)
                return position + 1;
        }
    }
}

// One of 1..4 not in closed (bit n - 1 for each closed n): a place in the suit order, or the
// suit of a hand's next block. A 64-bit number is read as 32 draws of two bits, lowest first;
// the first open one is taken.
inline int DrawOpenOfFour(Random& rng, unsigned closed) {
    for (;;) {
        std::uint64_t draws = rng.Next();
        for (int j = 0; j < 32; ++j, draws >>= 2) {
            const int value = int(draws & 3);
            if (((closed >> value) & 1) == 0)
                return value + 1;
        }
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
