// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table as one seat sees it, and the table made whole again from a sampled deal.
//
// What a seat may know: its own hand, every card played and by whom, the trick in progress,
// the bids and tricks, the suits each seat has failed to follow, and the rules in force.
// Everything else about the other hands (their unplayed cards, the order they are shown in,
// what the spade-strength test said of them) is taken out of the seat's copy of the table
// before anything reads it, and filled in again from a sampled deal for each hand played out.

#include "core/random.h"
#include "core/table_state.h"
#include "expert/deal_sampler.h"

namespace trickmere {

struct WinRateTable;

// What seat has seen of the hand in play.
TableSight SightOf(const TableState& state, int seat);

// The table as seat sees it: every other seat keeps the cards it has played and nothing else.
TableState AsSeenBy(const TableState& state, int seat);

// Other's bid is known to seat when seat bids: it was made before seat's in the hand's
// bidding, or it is a blind nil, which is said before any bid.
bool BidKnownTo(const TableState& state, int other, int seat);

// The table seen by seat as it bids: every bid it cannot know yet (one made after its own,
// when it is asked in the middle of a hand) is taken out, as if not made.
void ForgetLaterBids(TableState& seen, int seat);

// Gives each other seat of a table seen by seat its unplayed cards from deal, shown in a block
// order of side suits drawn from rng as a deal draws it, and runs the spade-strength test on
// the hand it was dealt.
void FillOtherHands(TableState& state, int seat, const SampledDeal& deal, const WinRateTable& rates,
                    Random& rng);

}  // namespace trickmere
