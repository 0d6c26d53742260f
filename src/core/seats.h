// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seats and teams. Seats are numbered 1..4: 1 the human at the bottom, 2 left, 3 top (the
// human's partner), 4 right; play passes 1, 2, 3, 4, 1 ... Seats 1 and 3 are team 1, seats 2
// and 4 team 2.

#include <array>
#include <cassert>
#include <cstdint>

namespace trickmere {

inline constexpr int kSeats = 4;
inline constexpr int kHandSize = 13;

// A fixed array numbered from 1, as seats, teams and hand positions are.
template <typename T, int N>
struct OneBased {
    std::array<T, N> Items{};

    constexpr T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return Items[std::size_t(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return Items[std::size_t(i - 1)];
    }
    constexpr void Fill(const T& value) { Items.fill(value); }
    constexpr auto begin() { return Items.begin(); }
    constexpr auto end() { return Items.end(); }
    constexpr auto begin() const { return Items.begin(); }
    constexpr auto end() const { return Items.end(); }
    constexpr bool operator==(const OneBased&) const = default;
};

template <typename T>
using SeatArray = OneBased<T, kSeats>;
template <typename T>
using TeamArray = OneBased<T, 2>;

constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= kSeats;
}
constexpr int NextSeatOf(int seat) {
    return seat % kSeats + 1;
}
constexpr int PrevSeatOf(int seat) {
    return (seat + kSeats - 2) % kSeats + 1;
}
constexpr int PartnerOf(int seat) {
    return (seat + 1) % kSeats + 1;
}
constexpr int TeamOf(int seat) {
    return (seat - 1) % 2 + 1;
}

}  // namespace trickmere
