// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/bidding.h"

#include <cmath>

#include "core/table_state.h"
#include "learning/win_rate_table.h"

namespace trickmere {

namespace {

constexpr float kHighestBid = 13.0f;

}  // namespace

int RoundHalfToEven(float x) {
    const float whole = std::floor(x);
    const float fraction = x - whole;  // exact for numbers this small
    int n = int(whole);
    if (fraction > 0.5f || (fraction == 0.5f && n % 2 != 0))
        ++n;
    return n;
}

namespace {

// The bid of a summed hand: only a damaged table gets here with a sum outside 0..13 (or NaN,
// from +inf and -inf).
std::uint8_t BidOf(float sum) {
    if (!(sum >= 0.0f))
        sum = 0.0f;
    if (sum > kHighestBid)
        sum = kHighestBid;
    return std::uint8_t(RoundHalfToEven(sum));
}

// sum + rate, kept in single precision even where the hardware would carry more; a NaN rate
// adds nothing.
float AddRate(float sum, float rate) {
    return std::isnan(rate) ? sum : static_cast<float>(sum + rate);
}

}  // namespace

std::uint8_t RateHand(const TableState& state, const WinRateTable& table, int seat) {
    // Summed in hand order: single-precision sums depend on the order of their terms.
    float sum = 0.0f;
    ForEachInHandOrder(state.Players[seat],
                       [&](Card card) { sum = AddRate(sum, table(card.StatIndex()).Rate); });
    return BidOf(sum);
}

bool CheckSpadeHeavy(const TableState& state, const WinRateTable& table, int seat) {
    const Player& p = state.Players[seat];
    // FirstNonSpade is one more than the spades held: six spades or more reach 6.5. Fewer fail
    // the test whatever the rates say.
    if (FirstNonSpade(p) < kHandSize / 2.0)
        return false;
    float spades = 0.0f;
    float others = 0.0f;
    ForEachInHandOrder(p, [&](Card card) {
        const float rate = table(card.StatIndex()).Rate;
        if (card.IsSpade())
            spades = static_cast<float>(spades + rate);
        else
            others = static_cast<float>(others + rate);
    });
    return spades >= others && spades != 0.0f;
}

}  // namespace trickmere
