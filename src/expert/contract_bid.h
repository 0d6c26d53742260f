// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Expert's bid to what its own seat can take. The deals it plays out are drawn in
// proportion to how well they explain the bids already made (every bidder taken for a
// reasonable player, bidding near what its cards rate), so that a partner's or an
// opponent's bid moves the tricks the seat expects; the bid is then weighed under the
// scoring in force, with the bag penalty's hundred points a long-run cost of each overtrick
// instead of a surprise at the tenth.
//
// Each seat bids its own tricks rather than the team's contract less a guess at its
// partner's: the second bid of a team then carries none of the first's error, and each bid
// tells the partner what the hand holds. Kept apart from the card play so that the bidding
// changes on its own; the first Expert's bid (bid_choice.h) stays as it was, for the match.
// The card play draws its deals here too, to fit all four bids.

#include <span>
#include <vector>

#include "core/random.h"
#include "core/table_state.h"
#include "expert/deal_sampler.h"
#include "expert/hand_outcome.h"
#include "expert/house_rules.h"

namespace trickmere {

struct WinRateTable;

// The sum of the learned rates of hand's cards: what a reasonable player's bid lies near.
double RatedSum(CardSet hand, const WinRateTable& rates);

// How likely a reasonable player holding cards that rate rated is to bid bid (a nil counted
// as 0), up to a factor common to every hand: at most 1.
double BidLikelihood(int bid, double rated);

// Which bids a seat has seen: those made before its own (while it bids), or all four (in
// the play).
enum class BidsSeen { BeforeSeat, All };

// How likely the bids seat has seen are on deal, the other seats' unplayed cards: the
// product over the seats that bid a number or nil (a blind nil says nothing of the cards); 1
// in a hand played without bidding.
double BidsLikelihood(const TableState& seen, int seat, const SampledDeal& deal, const WinRateTable& rates,
                      BidsSeen bids);

// Whether the deals fit the cards played this hand too (play_inference.h).
enum class FitPlay { No, Yes };

// count deals filled in on seen, drawn from sampler in proportion to BidsLikelihood (times
// PlayLikelihood when fitting the play): a pool several times larger is drawn and weighed and
// count of it kept by systematic resampling. With no bid seen and no card of another seat to
// fit, the deals as the sampler draws them.
std::vector<TableState> DealsFittingTheBids(const TableState& seen, int seat, const DealSampler& sampler,
                                            const WinRateTable& rates, Random& rng, int count,
                                            BidsSeen bids = BidsSeen::BeforeSeat, FitPlay fitPlay = FitPlay::No);

// What a long-run overtrick costs under the bag penalty: a tenth of its hundred points.
inline constexpr double kBagCost = 10;

// The bid 0..13 worth most to a seat that takes the tricks of ownTricks (one entry a deal
// played out): ten a trick bid when made, the part of minus ten a trick bid that sets the
// team when not, an overtrick worth its sandbag point (under rules) less bagCost. The
// tricks' spread about their mean is narrowed first (see the .cpp); ties go to the lower bid.
int OwnTricksBid(std::span<const int> ownTricks, const HandRules& rules, double bagCost);

// What the hand played out on state is worth to seat's team under the house rules, the bag
// penalty (when on) counted as a long-run cost of each overtrick instead of at the tenth.
double LongRunWorth(const TableState& state, int seat, const HandRules& rules);

// Nil is worth more than bid over the samples by LongRunWorth: every sample played out as a
// nil (HasNil), and the nils' mean worth above the bid's.
bool NilWorthMore(const std::vector<NilBidSample>& samples, int seat, int bid, const HandRules& rules);

}  // namespace trickmere
