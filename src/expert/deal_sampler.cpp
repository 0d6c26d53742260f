// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/deal_sampler.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace trickmere {

namespace {

// Deals the unseen cards to the three other seats so that each deal fitting the limits in force is
// equally likely. The constructor turns the sight into hand sizes, voids and unseen cards by suit,
// then has Count fill ways_ from the last suit back to spades. Draw walks that table the other
// way, choosing how each suit splits and then which cards go where. It relies on the limits and
// the table the last Count left behind.
constexpr auto kChoose = [] {
    std::array<std::array<double, 14>, 14> c{};
    for (int n = 0; n <= 13; ++n) {
        c[std::size_t(n)][0] = 1;
        for (int k = 1; k <= n; ++k)
            c[std::size_t(n)][std::size_t(k)] = c[std::size_t(n - 1)][std::size_t(k - 1)] +
                                                (k < n ? c[std::size_t(n - 1)][std::size_t(k)] : 0);
    }
    return c;
}();

// Both arguments must lie in 0..13, and k above n gives 0. Choose(5, 2) is 4 + 6 = 10.
double Choose(int n, int k) {
    return kChoose[std::size_t(n)][std::size_t(k)];
}

}  // namespace

DealSampler::DealSampler(const TableSight& sight) {
    CardSet seen = sight.Own;
    for (int s = 1; s <= kSeats; ++s)
        seen |= sight.Played[s];
    unseen_ = kWholeDeck & ~seen;
    // Own may include cards the seat has already played; the deal holds only unplayed ones.
    fixed_[sight.Seat] = sight.Own & ~sight.Played[sight.Seat];

    int o = 0;
    for (int s = 1; s <= kSeats; ++s) {
        if (s == sight.Seat)
            continue;
        const CardSet played = sight.Played[s];
        seats_[std::size_t(o)] = s;
        holding_[std::size_t(o)] = kHandSize - CountCards(played);
        voids_[std::size_t(o)] = sight.Voids[s];
        // A seat that has shown a spade has met the dealt-a-spade rule; the others still owe one.
        owesSpade_[std::size_t(o)] = (played & kSpades) == 0;
        ++o;
    }
    // The suits in the order of their numbers as cards, spades first.
    for (int suit = 0; suit < kSuitCount; ++suit)
        suitUnseen_[std::size_t(suit)] = unseen_ & CardsOfSuit(Suit(suit));
    // Running totals from the last suit: with 5, 6, 4 and 3 cards unseen, levels 0 to 3 read 18,
    // 13, 7 and 3.
    for (int level = 3; level >= 0; --level)
        remaining_[std::size_t(level)] =
            remaining_[std::size_t(level + 1)] + CountCards(suitUnseen_[std::size_t(level)]);

    assert(holding_[0] + holding_[1] + holding_[2] == remaining_[0] && "every card is somewhere");
    // The spade rule is given up before the voids, and each try rebuilds ways_ under its own
    // limits.
    if (Count(true, true))
        return;
    relaxed_ = Relaxed::SpadeDealt;
    if (Count(false, true))
        return;
    relaxed_ = Relaxed::Voids;
    Count(false, false);
}

// Taking none fails only for a seat that owes a spade and has room; taking some fails only on a
// void.
bool DealSampler::Allowed(int o, int s, int take) const {
    if (take == 0)
        return !(useSpadeDealt_ && Suit(s) == Suit::Spades && owesSpade_[std::size_t(o)] &&
                 holding_[std::size_t(o)] > 0);
    return !(useVoids_ && HasSuit(voids_[std::size_t(o)], Suit(s)));
}

bool DealSampler::Count(bool spadeDealt, bool voids) {
    useSpadeDealt_ = spadeDealt;
    useVoids_ = voids;
    const int total = remaining_[0];
    if (holding_[0] + holding_[1] + holding_[2] != total)
        return false;  // a sight no deal can fit, whatever is set aside
    // A failed try leaves its counts behind, and the loops below skip some entries, so the table
    // is cleared first.
    for (Ways& w : ways_)
        for (auto& row : w)
            row.fill(0);
    // With no suit and no room left there is one way; the other entries at this level stay 0,
    // which rules out hands left short.
    ways_[4][0][0] = 1;
    // Level by level from the last suit up: the ways to deal the suits from level on, given
    // what the first two others can still take; the third's room is what is left.
    for (int level = 3; level >= 0; --level) {
        const int n = CountCards(suitUnseen_[std::size_t(level)]);
        const int rest = remaining_[std::size_t(level)];
        for (int a = 0; a <= std::min(holding_[0], rest); ++a) {
            for (int b = 0; b <= std::min(holding_[1], rest - a); ++b) {
                const int c = rest - a - b;
                if (c > holding_[2])
                    continue;
                double sum = 0;
                for (int ta = 0; ta <= std::min(n, a); ++ta) {
                    if (!Allowed(0, level, ta))
                        continue;
                    for (int tb = 0; tb <= std::min(n - ta, b); ++tb) {
                        const int tc = n - ta - tb;
                        if (tc > c || !Allowed(1, level, tb) || !Allowed(2, level, tc))
                            continue;
                        const double after =
                            ways_[std::size_t(level + 1)][std::size_t(a - ta)][std::size_t(b - tb)];
                        // A suit of 4 splitting 2, 1, 1 can be dealt in 6 * 2 = 12 ways, times the
                        // ways for the later suits.
                        if (after > 0)
                            sum += Choose(n, ta) * Choose(n - ta, tb) * after;
                    }
                }
                ways_[std::size_t(level)][std::size_t(a)][std::size_t(b)] = sum;
            }
        }
    }
    return ways_[0][std::size_t(holding_[0])][std::size_t(holding_[1])] > 0;
}

SampledDeal DealSampler::Draw(Random& rng) const {
    SampledDeal deal = fixed_;
    int a = holding_[0], b = holding_[1];
    for (int level = 0; level < 4; ++level) {
        const CardSet cards = suitUnseen_[std::size_t(level)];
        const int n = CountCards(cards);
        const int c = remaining_[std::size_t(level)] - a - b;
        // How many of the suit each other takes, in proportion to the deals that follow.
        const double total = ways_[std::size_t(level)][std::size_t(a)][std::size_t(b)];
        // The splits are passed in turn, each taking its weight off pick: with weights 3, 5 and 2,
        // a pick of 4 passes the first and lands in the second with 1 left.
        double pick = rng.Uniform() * total;
        int takeA = -1, takeB = -1;
        int lastA = -1, lastB = -1;  // the last split that counted: rounding never strands a draw
        for (int ta = 0; ta <= std::min(n, a) && takeA < 0; ++ta) {
            if (!Allowed(0, level, ta))
                continue;
            for (int tb = 0; tb <= std::min(n - ta, b); ++tb) {
                const int tc = n - ta - tb;
                if (tc > c || !Allowed(1, level, tb) || !Allowed(2, level, tc))
                    continue;
                const double after = ways_[std::size_t(level + 1)][std::size_t(a - ta)][std::size_t(b - tb)];
                if (after <= 0)
                    continue;
                const double w = Choose(n, ta) * Choose(n - ta, tb) * after;
                lastA = ta;
                lastB = tb;
                // The break leaves only the inner loop; takeA, no longer negative, ends the outer
                // one.
                if (pick < w) {
                    takeA = ta;
                    takeB = tb;
                    break;
                }
                pick -= w;
            }
        }
        if (takeA < 0) {
            takeA = lastA;
            takeB = lastB;
        }

        // Which cards of the suit: a random ordering of them, the first takeA to the first
        // other, the next takeB to the second, the rest to the third.
        std::array<int, 13> bits{};
        int count = 0;
        for (CardSet m = cards; m != 0; m &= m - 1)
            bits[std::size_t(count++)] = std::countr_zero(m);
        // Only the places of the first two seats need shuffling, since the third takes whatever
        // remains in any order.
        for (int i = 0; i < takeA + takeB; ++i)
            std::swap(bits[std::size_t(i)], bits[std::size_t(rng.Between(i, count - 1))]);
        for (int i = 0; i < count; ++i) {
            const int o = i < takeA ? 0 : i < takeA + takeB ? 1 : 2;
            deal[seats_[std::size_t(o)]] |= CardSet(1) << bits[std::size_t(i)];
        }
        // The third seat's room needs no update: c is worked out afresh from remaining_ at the
        // next level.
        a -= takeA;
        b -= takeB;
    }
    return deal;
}

}  // namespace trickmere
