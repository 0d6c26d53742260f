// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ordered list of distinct suits, newest first: the suits a seat has failed to follow this
// hand. The rules read it mostly as a set; the order is what a union of two such lists keeps.

#include <array>
#include <cstdint>
#include <string>

#include "core/cards.h"

namespace trickmere {

class SuitList {
  public:
    bool Empty() const { return count_ == 0; }
    int Size() const { return count_; }
    Suit At(int i) const { return suits_[std::size_t(i)]; }
    SuitSet Set() const {
        SuitSet set = 0;
        for (int i = 0; i < kSuitCount; ++i)
            set |= i < count_ ? SuitBit(suits_[std::size_t(i)]) : SuitSet(0);
        return set;
    }

    // The suit goes to the front: moved there when already listed, put there when new.
    void Add(Suit suit) {
        int at = 0;
        while (at < count_ && suits_[std::size_t(at)] != suit)
            ++at;
        if (at == count_)
            ++count_;
        for (; at > 0; --at)
            suits_[std::size_t(at)] = suits_[std::size_t(at - 1)];
        suits_[0] = suit;
    }

    // The letters, newest first ("HC").
    std::string Letters() const {
        std::string letters;
        for (int i = 0; i < count_; ++i)
            letters.push_back(LetterOf(suits_[std::size_t(i)]));
        return letters;
    }

    bool operator==(const SuitList&) const = default;

  private:
    std::array<Suit, kSuitCount> suits_{};
    std::uint8_t count_ = 0;
};

}  // namespace trickmere
