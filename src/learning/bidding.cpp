// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/bidding.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "core/game_view.h"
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

std::uint8_t RateHand(const Game& game, const WinRateTable& table, int seat) {
    const Player& p = game.Players[std::size_t(seat)];
    float sum = 0.0f;
    for (int k = 1; k <= kHandSize; ++k)
        sum = AddRate(sum, table(p.Hand[std::size_t(k)].StatIndex).Rate);
    return BidOf(sum);
}

bool CheckSpadeHeavy(const Game& game, const WinRateTable& table, int seat) {
    const Player& p = game.Players[std::size_t(seat)];
    float spades = 0.0f;
    float others = 0.0f;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = p.Hand[std::size_t(k)];
        const float rate = table(c.StatIndex).Rate;
        // Both sums advance on every card (by zero for the other suit, which changes no sum),
        // so that neither waits on a choice of which one to add to.
        const bool spade = c.Suit.Letter == game.Trump();
        spades = static_cast<float>(spades + (spade ? rate : 0.0f));
        others = static_cast<float>(others + (spade ? 0.0f : rate));
    }
    // FirstNonSpade is one more than the spades held: six spades or more reach 6.5.
    return p.FirstNonSpade >= kHandSize / 2.0 && spades >= others && spades != 0.0f;
}

void CollectBids(Game& game, const WinRateTable& table) {
    // The four sums are the same as four RateHand calls; adding card by card to all four at
    // once lets them advance together instead of each waiting on the last addition of its own.
    std::array<float, kSeats + 1> sums{};
    for (int k = 1; k <= kHandSize; ++k)
        for (int seat = 1; seat <= kSeats; ++seat)
            sums[std::size_t(seat)] =
                AddRate(sums[std::size_t(seat)],
                        table(game.Players[std::size_t(seat)].Hand[std::size_t(k)].StatIndex).Rate);
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::uint8_t b = BidOf(sums[std::size_t(seat)]);
        game.Players[std::size_t(seat)].Bid = b;
        if (game.Interactive && seat == 1) {
            game.SuggestedBid = b;
            if (const auto chosen = game.View.AskHumanBid(game))
                game.HumanBid = std::uint8_t(*chosen);
            game.View.PumpEvents();
            game.Players[1].Bid = game.HumanBid;
        }
    }
}

}  // namespace trickmere
