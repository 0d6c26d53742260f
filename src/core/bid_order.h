// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order a hand is bid in. Seat 1 bids first whoever leads, so the user never bids knowing
// another bid; under the house rule "Bidding starts at the leader" the hand's first leader
// bids first and the bids go round as play does. Blind nils are asked in the same order.

#include "core/seats.h"
#include "core/table_state.h"

namespace trickmere {

// The seat that bids first in the hand in play.
inline int FirstBidder(const TableState& state) {
    return state.Options.BidFromLeader && IsSeat(state.FirstLeader) ? state.FirstLeader : 1;
}

// Seat's turn in the bidding, 0 for the first bidder to 3 for the last.
inline int BidTurnOf(const TableState& state, int seat) {
    return (seat - FirstBidder(state) + kSeats) % kSeats;
}

// The seat that bids at turn 0..3.
inline int BidderAt(const TableState& state, int turn) {
    return (FirstBidder(state) - 1 + turn) % kSeats + 1;
}

// other's bid is made before seat's.
inline bool BidsBefore(const TableState& state, int other, int seat) {
    return BidTurnOf(state, other) < BidTurnOf(state, seat);
}

}  // namespace trickmere
