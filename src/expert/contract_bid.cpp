// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/contract_bid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/scoring.h"
#include "expert/play_inference.h"
#include "expert/seat_sight.h"
#include "learning/win_rate_table.h"

namespace trickmere {

namespace {

// How far a reasonable player's bid strays from what its cards rate: about a trick either
// way, as far as the learner's bids stray from what it takes. Sharper or looser (0.6 to
// 1.6) measured the same in Expert self-play: bids are weak evidence, and a narrow spread
// would only throw away deals.
constexpr double kBidSpread = 1.0;
// Deals weighed for every deal kept: enough that three bids before the seat's still leave
// a few hundred different deals to keep.
constexpr int kPoolFactor = 6;
// The same when the play is weighed too: every card another seat played may take a share of
// a deal's weight, and a few deals of the pool carry most of it. Measured against the Learner
// over 1000 duplicate games: 94.4% of them won drawing six for one, 95.1% drawing twenty.
constexpr int kPlayPoolFactor = 20;
// The spread of the played-out tricks about their mean that the bid is weighed over, as a
// share of the spread the deals show. The deals are drawn from what the seat knows now,
// while the tricks it will take depend on far less chance (the later bids and the play
// both tell the table what it holds), and the rule lists misplay for every seat. Weighed
// over the whole spread, a bid is made 19 times in 20 at three bags a team-hand.
constexpr double kPlayoutSpread = 0.2;
// The share of a seat's own shortfall that sets its team: the partner's spare tricks cover
// the rest. Measured over 3000 hands of Expert self-play with these two: 0.78 tricks a seat
// from the bid, 83% of contracts made, 0.9 bags a team-hand (0.7 under the bag penalty);
// the whole shortfall (1) bid lower, 85% made at 1.0 bag.
constexpr double kSetShare = 0.6;

}  // namespace

double RatedSum(CardSet hand, const WinRateTable& rates) {
    double sum = 0;
    for (CardSet m = hand; m != 0; m &= m - 1) {
        const float rate = rates(Card::FromId(std::countr_zero(m)).StatIndex()).Rate;
        if (std::isfinite(rate))
            sum += rate;
    }
    return sum;
}

double BidLikelihood(int bid, double rated) {
    const double miss = (bid - rated) / kBidSpread;
    return std::exp(-0.5 * miss * miss);
}

namespace {

// A hand played without bidding has no bid to see: the zeros the deal left would draw every
// deal toward four weak hands.
bool Seen(const TableState& state, int other, int seat, BidsSeen bids) {
    return other != seat && !HandUnbid(state) && (bids == BidsSeen::All || BidKnownTo(state, other, seat));
}

}  // namespace

double BidsLikelihood(const TableState& seen, int seat, const SampledDeal& deal, const WinRateTable& rates,
                      BidsSeen bids) {
    double likelihood = 1;
    for (int s = 1; s <= kSeats; ++s) {
        const Player& p = seen.Players[s];
        if (!Seen(seen, s, seat, bids) || p.Nil == NilBid::Blind)
            continue;
        // The bid was made on the whole hand: what it has played and what it still holds.
        likelihood *= BidLikelihood(p.Bid, RatedSum(deal[s] | (p.Dealt & ~p.Hand), rates));
    }
    return likelihood;
}

namespace {

// count places in a pool weighed by weights, by systematic resampling: each place taken in
// proportion to its weight, with one draw. Weights that are all 0 (bids no deal explains, on
// a made-up table) give the first count places, the deals as drawn, rather than none.
template <typename Keep>
void Resample(const std::vector<double>& weights, int count, Random& rng, Keep keep) {
    double total = 0;
    for (const double w : weights)
        total += w;
    const bool weighed = total > 0;
    const double step = weighed ? total / count : 1;
    double mark = weighed ? rng.Uniform() * step : 0;
    double reached = 0;
    std::size_t d = 0;
    for (int k = 0; k < count; ++k) {
        if (weighed) {
            while (d + 1 < weights.size() && reached + weights[d] <= mark) {
                reached += weights[d];
                ++d;
            }
        } else {
            d = std::size_t(k);
        }
        keep(d);
        mark += step;
    }
}

// Some other seat has played a card this hand, in an order known whole.
bool PlaySeen(const TableState& seen, int seat) {
    bool others = false;
    for (int s = 1; s <= kSeats; ++s)
        others |= s != seat && (seen.Players[s].Dealt & ~seen.Players[s].Hand) != 0;
    return others && PlayOrderKnown(seen);
}

}  // namespace

std::vector<TableState> DealsFittingTheBids(const TableState& seen, int seat, const DealSampler& sampler,
                                            const WinRateTable& rates, Random& rng, int count,
                                            BidsSeen bids, FitPlay fitPlay) {
    std::vector<TableState> kept;
    if (count <= 0)
        return kept;
    kept.reserve(std::size_t(count));
    bool anyBid = false;
    for (int s = 1; s <= kSeats; ++s)
        anyBid |= Seen(seen, s, seat, bids) && seen.Players[s].Nil != NilBid::Blind;
    const bool anyPlay = fitPlay == FitPlay::Yes && PlaySeen(seen, seat);
    if (!anyBid && !anyPlay) {
        for (int d = 0; d < count; ++d) {
            TableState& sample = kept.emplace_back(seen);
            FillOtherHands(sample, seat, sampler.Draw(rng), rates, rng);
        }
        return kept;
    }
    std::vector<double> weights;
    if (anyPlay) {
        // The play is weighed on the hands as they are shown (the rule lists read their
        // order), so every deal of the pool is filled in before it is weighed.
        const std::size_t poolSize = std::size_t(count) * kPlayPoolFactor;
        std::vector<TableState> pool;
        pool.reserve(poolSize);
        weights.reserve(poolSize);
        for (std::size_t d = 0; d < poolSize; ++d) {
            TableState& sample = pool.emplace_back(seen);
            const SampledDeal deal = sampler.Draw(rng);
            FillOtherHands(sample, seat, deal, rates, rng);
            weights.push_back((anyBid ? BidsLikelihood(seen, seat, deal, rates, bids) : 1.0) *
                              PlayLikelihood(sample, seat));
        }
        Resample(weights, count, rng, [&](std::size_t d) { kept.push_back(pool[d]); });
        return kept;
    }
    const std::size_t poolSize = std::size_t(count) * kPoolFactor;
    std::vector<SampledDeal> pool;
    pool.reserve(poolSize);
    weights.reserve(poolSize);
    for (std::size_t d = 0; d < poolSize; ++d) {
        pool.push_back(sampler.Draw(rng));
        weights.push_back(BidsLikelihood(seen, seat, pool.back(), rates, bids));
    }
    Resample(weights, count, rng, [&](std::size_t d) {
        TableState& sample = kept.emplace_back(seen);
        FillOtherHands(sample, seat, pool[d], rates, rng);
    });
    return kept;
}

int OwnTricksBid(std::span<const int> ownTricks, const HandRules& rules, double bagCost) {
    if (ownTricks.empty())
        return 0;
    double mean = 0;
    for (const int t : ownTricks)
        mean += t;
    mean /= double(ownTricks.size());
    auto worth = [&](int bid, int tricks) {
        const double score = HandScore(bid, tricks, rules);
        if (tricks < bid)
            return kSetShare * score;
        return score - bagCost * (tricks - bid);
    };
    int best = 0;
    double bestWorth = 0;
    for (int bid = 0; bid <= kMaxBid; ++bid) {
        double sum = 0;
        for (const int t : ownTricks) {
            // Between two whole tricks the worth is taken on the line between theirs.
            const double tricks = std::clamp(mean + kPlayoutSpread * (t - mean), 0.0, double(kHandSize));
            const int low = std::min(int(tricks), kHandSize - 1);
            const double part = tricks - low;
            sum += (1 - part) * worth(bid, low) + part * worth(bid, low + 1);
        }
        if (bid == 0 || sum > bestWorth) {
            best = bid;
            bestWorth = sum;
        }
    }
    return best;
}

double LongRunWorth(const TableState& state, int seat, const HandRules& rules) {
    if (!state.Options.BagPenalty)
        return HouseRulesWorth(state, seat, rules);
    RuleOptions options = state.Options;
    options.BagPenalty = false;
    const int team = TeamOf(seat);
    const bool unbid = HandUnbid(state);
    const TeamHandScore own = ScoreTeamHand(options, unbid, TeamHandOf(state, team));
    const TeamHandScore theirs = ScoreTeamHand(options, unbid, TeamHandOf(state, 3 - team));
    return WorthOfScores(own.HandScore, theirs.HandScore, rules, TotalsOf(state, seat)) -
           kBagCost * (own.Bags - kOpponentWeight * theirs.Bags);
}

bool NilWorthMore(const std::vector<NilBidSample>& samples, int seat, int bid, const HandRules& rules) {
    if (samples.empty())
        return false;
    double nil = 0, usual = 0;
    for (const NilBidSample& s : samples) {
        if (!s.HasNil)
            return false;
        nil += LongRunWorth(s.AsNil, seat, rules);
        TableState played = s.Usual;
        played.Players[seat].Bid = std::uint8_t(bid);
        played.Players[seat].Nil = NilBid::None;
        usual += LongRunWorth(played, seat, rules);
    }
    return nil > usual;
}

}  // namespace trickmere
