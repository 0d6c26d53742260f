// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Expert under the house rules (nil, blind nil, the bag penalty): what a hand played out
// is worth with the nils and the penalty scored, its bid with Nil among the candidates, and
// its blind-nil decision. Kept apart from the Expert's own search, which calls in here only
// when a house rule is on, so that without them it weighs and bids exactly as before.

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "core/table_state.h"
#include "expert/deal_sampler.h"
#include "expert/bid_choice.h"
#include "expert/hand_outcome.h"

namespace trickmere {

struct WinRateTable;

// A house rule of the scoring is on (nil, blind nil, the bag penalty), and the Expert weighs
// hands by the functions here; the order of the bidding changes no score.
bool HouseRulesOn(const RuleOptions& options);

// What the hand played out on state is worth to seat's team: both teams scored by the game's
// own scoring, nils and the bag penalty included, from the totals and bags the table holds.
double HouseRulesWorth(const TableState& state, int seat, const HandRules& rules);

// The bids of the other seats on a sampled deal as the table will see them: a seat that has
// bid keeps its bid; one still to bid (after seat in the bidding, unless it bid blind) bids as
// the computer does on its sampled cards, nil included.
void SampleOtherBids(TableState& sample, int seat, const WinRateTable& rates);

// One sampled deal of the hand to be bid, played out with the seat bidding as usual and, when
// nil is open to it, once more with the seat bidding nil: each table as the hand ended.
struct NilBidSample {
    TableState Usual{Random(1)};
    TableState AsNil{Random(1)};
    bool HasNil = false;
};

// The bid 0..13 worth most on average over the samples, 0 meaning Nil when nil may be bid (a
// plain 0 is then no bid at all); ties go to the lower bid, Nil lowest of all.
int BestHouseRulesBid(const std::vector<NilBidSample>& samples, int seat, const HandRules& rules);

// Plays out one sampled deal for the bid (see NilBidSample): sample holds every hand.
NilBidSample PlayOutForBid(const TableState& sample, int seat, const WinRateTable& rates);

// The Expert's blind-nil decision, before it sees its cards: over deals drawn whole from rng,
// a blind nil against the bid the computer would make on the cards, both played out; the
// blind nil when it is worth more on average.
bool ExpertBidsBlindNil(const TableState& state, int seat, const WinRateTable& rates, Random& rng, int deals);

}  // namespace trickmere
