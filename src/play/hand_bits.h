// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One seat's hand as bit masks, for one choice. A chooser asks a dozen questions of the same
// hand (can it follow, can it ruff, which suit is shortest, which card is lowest); on the
// hand's index (core/card_index.h) each is a few bit operations instead of a walk over
// thirteen card records.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cards.h"
#include "core/game.h"

namespace trickmere {

// ---------------------------------------------------------------------------------------
// Sets of suits
// ---------------------------------------------------------------------------------------

// A set of suits as a bit per suit number: bit n stands for Suits(n), so bit 1 is spades.
// The empty set plays the part of the empty letter string: to ChooseSuit it means every
// side suit.
using SuitBits = std::uint8_t;

inline constexpr SuitBits kSpadeBit = 1u << 1;
inline constexpr SuitBits kAllSuitBits = 0b11110;

constexpr SuitBits SuitBit(int number) {
    return number >= 1 && number <= 4 ? SuitBits(1u << number) : SuitBits(0);
}

// The number of suits in suits.
constexpr int CountSuits(SuitBits suits) {
    return ((suits >> 1) & 1) + ((suits >> 2) & 1) + ((suits >> 3) & 1) + ((suits >> 4) & 1);
}

// The suit of letter as a set: empty for a letter not in the suit table.
inline SuitBits SuitBitOf(const Game& game, char letter) {
    // Arithmetic rather than a branch per suit, which the ever-changing led suit would defeat.
    unsigned suit = 0;
    for (int n = 1; n <= 4; ++n)
        suit |= unsigned(game.Suits[std::size_t(n)].Letter == letter) << n;
    return letter != 0 ? SuitBits(suit) : SuitBits(0);
}
// The suits whose letters occur in letters; letters not in the suit table name no suit.
SuitBits SuitBitsOf(const Game& game, std::string_view letters);
// The letters of suits, in suit-table order.
std::string SuitLetters(const Game& game, SuitBits suits);

// The led suit as a set: empty before the lead.
inline SuitBits LedSuitBits(const Game& game) {
    return game.LedSuit.size() == 1 ? SuitBitOf(game, game.LedSuit[0]) : SuitBits(0);
}

// ---------------------------------------------------------------------------------------
// Hand positions
// ---------------------------------------------------------------------------------------

// A set of hand positions: bit k for position k (1..13).
using Positions = std::uint16_t;

// Positions first..13.
constexpr Positions PositionsFrom(int first) {
    return first <= 1          ? Positions(0x3FFE)
           : first > kHandSize ? Positions(0)
                               : Positions(0x3FFE & ~((1u << first) - 1));
}
// Positions 1..last.
constexpr Positions PositionsUpTo(int last) {
    return last < 1            ? Positions(0)
           : last >= kHandSize ? Positions(0x3FFE)
                               : Positions(((1u << (last + 1)) - 1) & ~1u);
}
inline int FirstPosition(Positions set) {
    return std::countr_zero(set);
}
inline int LastPosition(Positions set) {
    return 15 - std::countl_zero(set);
}
// The number of positions in set. Counted by hand: without a popcount instruction in the
// baseline instruction set, std::popcount becomes a library call.
inline int CountPositions(Positions set) {
    unsigned x = set;
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return int((x + (x >> 8)) & 0x1Fu);
}

// ---------------------------------------------------------------------------------------
// The snapshot
// ---------------------------------------------------------------------------------------

class HandBits {
  public:
    HandBits(const Game& game, int seat);

    const Game& GameOf() const { return game_; }
    int Seat() const { return seat_; }
    const Player& Owner() const { return player_; }

    // The positions of the unplayed cards of the suits in suits.
    Positions Held(SuitBits suits) const {
        const std::uint64_t lanes = lanes_ & kLanesOf[(suits >> 1) & 0xF];
        return Positions(lanes | lanes >> 16 | lanes >> 32 | lanes >> 48);
    }
    // The positions of the unplayed cards of suit number n.
    Positions HeldOf(int n) const { return Positions(lanes_ >> (16 * (n - 1))); }
    // The suits among positions (which must be unplayed cards of this hand).
    SuitBits SuitsAt(Positions set) const {
        SuitBits suits = 0;
        for (int n = 1; n <= 4; ++n)
            suits |= (HeldOf(n) & set) ? SuitBit(n) : SuitBits(0);
        return suits;
    }
    // The led suit (see LedSuitBits), and whether the seat can follow it.
    SuitBits Led() const { return led_; }
    bool Follows() const { return Held(led_) != 0; }

    const Card& At(int k) const { return player_.Hand[std::size_t(k)]; }
    int Value(int k) const { return At(k).Rank.Value; }

    // Of positions, those whose card's value is above value.
    Positions Above(Positions set, int value) const {
        Positions above = 0;
        for (Positions rest = set; rest; rest &= rest - 1) {
            const int k = FirstPosition(rest);
            above |= Value(k) > value ? Positions(1u << k) : Positions(0);
        }
        return above;
    }
    // The position of the lowest value among positions, the later one on a tie; 0 for none.
    int LowestOf(Positions set) const {
        // A sorted hand runs from high to low within each suit: when set lies in one suit, as
        // it mostly does, its last place is its lowest card.
        const int last = LastPosition(Positions(set | 1));
        const std::uint64_t lane = lanes_ & (std::uint64_t(0x0001000100010001) << last);
        const Positions suit = Positions(lanes_ >> (std::countr_zero(lane | (std::uint64_t(1) << 63)) & 48));
        if ((set & ~suit) == 0 && Value(last) <= lowestStart_)
            return last;
        int best = 0;
        int bestValue = lowestStart_;
        for (Positions rest = set; rest; rest &= rest - 1) {
            const int k = FirstPosition(rest);
            const bool take = Value(k) <= bestValue;
            best = take ? k : best;
            bestValue = take ? Value(k) : bestValue;
        }
        return best;
    }

  private:
    // Lane n - 1 (16 bits) of lanes_ holds suit n's unplayed positions; kLanesOf[s] selects
    // the lanes of the suits in s >> 1.
    static constexpr std::array<std::uint64_t, 16> kLanesOf = [] {
        std::array<std::uint64_t, 16> lanes{};
        for (unsigned s = 0; s < 16; ++s)
            for (unsigned n = 0; n < 4; ++n)
                if (s & (1u << n))
                    lanes[s] |= std::uint64_t(0xFFFF) << (16 * n);
        return lanes;
    }();

    const Game& game_;
    const Player& player_;
    int seat_;
    std::uint64_t lanes_;
    SuitBits led_;
    int lowestStart_;  // a search for the lowest value starts from the highest, the ace's
};

}  // namespace trickmere
