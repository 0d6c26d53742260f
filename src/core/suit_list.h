// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ordered list of distinct suits, newest first: the suits a seat has failed to follow this
// hand. The rules read it mostly as a set; the order is what a union of two such lists keeps.

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "core/cards.h"

namespace trickmere {

class SuitList {
  public:
    bool Empty() const { return slots_[0] == 0; }
    int Size() const {
        int n = 0;
        for (const SuitSet slot : slots_)
            n += slot != 0;
        return n;
    }
    Suit At(int i) const { return Suit(std::countr_zero(unsigned(slots_[std::size_t(i)]))); }
    SuitSet Set() const { return SuitSet(slots_[0] | slots_[1] | slots_[2] | slots_[3]); }

    // The suit goes to the front: moved there when already listed, put there when new.
    void Add(Suit suit) {
        const SuitSet bit = SuitBit(suit);
        std::size_t at = 0;
        while (at + 1 < slots_.size() && slots_[at] != bit && slots_[at] != 0)
            ++at;
        for (; at > 0; --at)
            slots_[at] = slots_[at - 1];
        slots_[0] = bit;
    }

    // The letters, newest first ("HC").
    std::string Letters() const {
        std::string letters;
        for (int i = 0; i < Size(); ++i)
            letters.push_back(LetterOf(At(i)));
        return letters;
    }

    bool operator==(const SuitList&) const = default;

  private:
    // Each slot holds its suit as a one-suit set, newest first; the slots after the last suit
    // hold none.
    std::array<SuitSet, kSuitCount> slots_{};
};

}  // namespace trickmere
