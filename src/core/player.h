// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One seat at the table.

#include <array>
#include <cstdint>
#include <string>

#include "core/cards.h"

namespace trickmere {

inline constexpr int kSeats = 4;
inline constexpr int kHandSize = 13;
inline constexpr int kDeckSize = 52;

// Seats are numbered 1..4: 1 the human at the bottom, 2 left, 3 top (partner), 4 right.
constexpr int NextSeatOf(int seat) {
    return seat % 4 + 1;
}

struct Player {
    std::string Name;
    std::array<Card, kHandSize + 1> Hand{};  // positions 1..13; [0] unused
    std::uint8_t NextSeat = 0;
    std::string NextVoids;  // suits NextSeat has failed to follow this hand, newest first
    std::uint8_t PrevSeat = 0;
    std::string PrevVoids;
    std::uint8_t Partner = 0;
    std::string PartnerVoids;
    bool OnlySpades = false;         // every unplayed card is a spade (false when none is left)
    std::uint8_t FirstNonSpade = 0;  // number of spades dealt + 1; 14 for thirteen spades
    std::uint8_t Bid = 0;
    std::uint8_t Tricks = 0;
    std::uint8_t Team = 0;  // 1 for seats 1 and 3, 2 for seats 2 and 4
    bool SpadeHeavy = false;
    // Our index of the unplayed cards of Hand, kept with it (see core/card_index.h).
    std::uint64_t Held = 0;
    // Our index of the three voids strings, one each: bit n is set when the string holds the
    // letter of Suits(n) (see core/card_index.h).
    std::uint8_t NextVoidSuits = 0;
    std::uint8_t PrevVoidSuits = 0;
    std::uint8_t PartnerVoidSuits = 0;
};

}  // namespace trickmere
