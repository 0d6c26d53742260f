// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing a bid from hands played out: each sampled deal tells how many tricks the team took
// and what the other three seats bid; the bid worth most on average over the deals is taken.

#include <span>

#include "expert/hand_outcome.h"

namespace trickmere {

// One sampled deal of the hand to be bid, played out.
struct BidSample {
    int OwnTricks = 0;   // the team's tricks
    int PartnerBid = 0;  // what the partner bid with its sampled cards
    int TheirBid = 0;    // the opponents' bids together
};

inline constexpr int kMaxBid = 13;

// The bid 0..13 with the best mean worth over the samples; ties go to the lower bid. A
// team bid over 13 is never made, so bids that push it there are weighed like any other.
int BestBid(std::span<const BidSample> samples, const HandRules& rules, const GameTotals& totals);

}  // namespace trickmere
