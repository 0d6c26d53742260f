// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bidding: a seat bids the rounded sum of its cards' learned rates.

#include <cstdint>

namespace trickmere {

struct TableState;
struct WinRateTable;

// The computed bid of seat, always 0..13: the rates of its thirteen cards summed in single
// precision (rounded at each addition), then rounded half to even. A damaged table cannot
// push it out of range: a NaN rate counts 0 and the sum is held to 0..13.
std::uint8_t RateHand(const TableState& state, const WinRateTable& table, int seat);
// The spade-strength test: at least six spades whose rates outweigh the rest (and are not all 0).
bool CheckSpadeHeavy(const TableState& state, const WinRateTable& table, int seat);

// Nearest whole number, a half going to the even neighbour, whatever the floating-point
// environment's rounding mode. x must lie in 0..13.
int RoundHalfToEven(float x);

}  // namespace trickmere
