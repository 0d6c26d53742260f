// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets of cards as the simulating player reasons about them: one bit per card, bit
// StatIndex - 1, so that a set means the same cards whatever order the suit table was dealt
// in. Suits here are the fixed order of the win-rate table: 0 spades, 1 clubs, 2 hearts,
// 3 diamonds; within a suit the lower bit is the higher rank (the ace first).

#include <bit>
#include <cstdint>

namespace trickmere {

using CardMask = std::uint64_t;
// A set of suits in the same fixed order: bit s for suit s.
using SuitMask = std::uint8_t;

inline constexpr int kFixedSpades = 0;
inline constexpr CardMask kAllCards = (CardMask(1) << 52) - 1;

constexpr CardMask StatBit(int statIndex) {
    return CardMask(1) << (statIndex - 1);
}
constexpr CardMask SuitCards(int suit) {
    return CardMask(0x1FFF) << (13 * suit);
}
constexpr int CardCount(CardMask cards) {
    return std::popcount(cards);
}
// The fixed suit (0..3) of a StatIndex 1..52.
constexpr int FixedSuitOf(int statIndex) {
    return (statIndex - 1) / 13;
}

}  // namespace trickmere
