// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/seat_sight.h"

#include <utility>

#include "core/bid_order.h"
#include "learning/bidding.h"

namespace trickmere {

namespace {

// The cards seat has played this hand: the dealt cards that left its hand, each seen as it
// was played.
CardSet PlayedBy(const TableState& state, int seat) {
    const Player& p = state.Players[seat];
    return p.Dealt & ~p.Hand;
}

}  // namespace

TableSight SightOf(const TableState& state, int seat) {
    TableSight sight;
    sight.Seat = seat;
    sight.Own = state.Players[seat].Dealt;
    for (int s = 1; s <= kSeats; ++s) {
        sight.Played[s] = PlayedBy(state, s);
        sight.Voids[s] = state.Players[s].ShownOut.Set();
    }
    return sight;
}

TableState AsSeenBy(const TableState& state, int seat) {
    TableState seen = state;
    for (int s = 1; s <= kSeats; ++s) {
        if (s == seat)
            continue;
        Player& p = seen.Players[s];
        p.Dealt = PlayedBy(state, s);
        p.Hand = 0;
        p.SuitOrder = Player{}.SuitOrder;
        p.SpadeHeavy = false;
    }
    return seen;
}

bool BidKnownTo(const TableState& state, int other, int seat) {
    return BidsBefore(state, other, seat) || state.Players[other].Nil == NilBid::Blind;
}

void ForgetLaterBids(TableState& seen, int seat) {
    for (int s = 1; s <= kSeats; ++s) {
        if (s == seat || BidKnownTo(seen, s, seat))
            continue;
        seen.Players[s].Bid = 0;
        seen.Players[s].Nil = NilBid::None;
    }
}

void FillOtherHands(TableState& state, int seat, const SampledDeal& deal, const WinRateTable& rates,
                    Random& rng) {
    for (int s = 1; s <= kSeats; ++s) {
        if (s == seat)
            continue;
        Player& p = state.Players[s];
        p.Hand = deal[s];
        p.Dealt |= deal[s];
        // Spades first, then the side suits in an order drawn as the sort draws it.
        auto& order = p.SuitOrder;
        order = {Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds};
        for (int i = kSuitCount - 1; i > 1; --i)
            std::swap(order[std::size_t(i)], order[std::size_t(rng.Between(1, i))]);
        p.SpadeHeavy = CheckSpadeHeavy(state, rates, s);
    }
}

}  // namespace trickmere
