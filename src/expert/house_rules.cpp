// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/house_rules.h"

#include <array>
#include <bit>
#include <utility>

#include "core/scoring.h"
#include "core/trick.h"
#include "expert/seat_sight.h"
#include "learning/bidding.h"
#include "play/nil_play.h"
#include "play/playout.h"

namespace trickmere {

namespace {

// Writes both fields together, so an earlier nil can't outlive a new bid: 0 with nilAllowed gives
// Nil, 0 without it a plain zero, and 4 gives Bid 4 with no nil. It never writes a blind nil.
void BidAs(Player& p, int bid, bool nilAllowed) {
    p.Bid = std::uint8_t(bid);
    p.Nil = bid == 0 && nilAllowed ? NilBid::Nil : NilBid::None;
}

}  // namespace

bool HouseRulesOn(const RuleOptions& options) {
    return options.Nil || options.BlindNil || options.BagPenalty;
}

double HouseRulesWorth(const TableState& state, int seat, const HandRules& rules) {
    const int team = TeamOf(seat);
    const bool unbid = HandUnbid(state);
    const TeamHandScore own = ScoreTeamHand(state.Options, unbid, TeamHandOf(state, team));
    // Teams are numbered 1 and 2, so 3 - team is the other side.
    const TeamHandScore theirs = ScoreTeamHand(state.Options, unbid, TeamHandOf(state, 3 - team));
    return WorthOfScores(own.HandScore, theirs.HandScore, rules, TotalsOf(state, seat));
}

// The seat's own bid must already be on the sample, because LearnerBid is handed the whole table.
// Bids are filled in by seat number, each written before the next seat is rated.
void SampleOtherBids(TableState& sample, int seat, const WinRateTable& rates) {
    const bool nilAllowed = NilAllowed(sample);
    for (int s = 1; s <= kSeats; ++s) {
        // Known bids are skipped because BidAs would overwrite them, turning a blind nil into an
        // ordinary bid.
        if (s == seat || BidKnownTo(sample, s, seat))
            continue;
        BidAs(sample.Players[s], LearnerBid(sample, s, RateHand(sample, rates, s)), nilAllowed);
    }
}

NilBidSample PlayOutForBid(const TableState& sample, int seat, const WinRateTable& rates) {
    NilBidSample result;
    const bool nilAllowed = NilAllowed(sample);
    const int partner = PartnerOf(seat);
    // As usual: the seat plays to the bid its cards rate, never a nil.
    result.Usual = sample;
    const int rated = RateHand(sample, rates, seat);
    // A rating of 0 is raised to 1, and passing false keeps this table free of a nil for the seat
    // even where the rules allow one.
    BidAs(result.Usual.Players[seat], rated < 1 ? 1 : rated, false);
    SampleOtherBids(result.Usual, seat, rates);
    PlayOutHand(result.Usual);
    // As a nil, beside a partner that has not bid one: the partner, still to bid, sees the nil.
    if (nilAllowed && sample.Players[partner].Nil == NilBid::None) {
        // While HasNil is false, AsNil is only a default table and must not be scored;
        // BestHouseRulesBid checks the flag first.
        result.HasNil = true;
        result.AsNil = sample;
        BidAs(result.AsNil.Players[seat], 0, true);
        SampleOtherBids(result.AsNil, seat, rates);
        PlayOutHand(result.AsNil);
    }
    return result;
}

// Each deal is played at most twice, not once per bid: every plain bid is scored on the same Usual
// table with only the seat's bid replaced. Worths are summed without dividing, which ranks the
// bids as an average would, since each is summed over the same samples. With no samples every sum
// is 0 and the result is 0.
int BestHouseRulesBid(const std::vector<NilBidSample>& samples, int seat, const HandRules& rules) {
    constexpr int kNilBid = -1;
    const bool nilAllowed = !samples.empty() && NilAllowed(samples.front().Usual);
    int best = 0;
    double bestWorth = 0;
    bool any = false;
    // With nil allowed the candidates are -1 and then 1 to 13; without it, 0 to 13.
    for (int bid = nilAllowed ? kNilBid : 0; bid <= kMaxBid; ++bid) {
        // A 0 is a nil when nil may be bid: the nil stands for it.
        if (bid == 0 && nilAllowed)
            continue;
        double worth = 0;
        bool possible = true;
        for (const NilBidSample& s : samples) {
            // One sample without a nil playout rules the nil out altogether, as a sum over fewer
            // samples could not be compared with the others.
            if (bid == kNilBid && !s.HasNil) {
                possible = false;
                break;
            }
            // A copy, because the bid is changed for scoring while the sample is needed again for
            // the next candidate.
            TableState played = bid == kNilBid ? s.AsNil : s.Usual;
            if (bid != kNilBid)
                BidAs(played.Players[seat], bid, false);
            worth += HouseRulesWorth(played, seat, rules);
        }
        if (!possible)
            continue;
        // The any flag lets the first candidate in even when its worth is negative. The strict
        // comparison then keeps the earlier bid on a tie.
        if (!any || worth > bestWorth) {
            best = bid == kNilBid ? 0 : bid;
            bestWorth = worth;
            any = true;
        }
    }
    return best;
}

// A seat whose partner has already bid a nil of either kind gets false at once, before rng is
// drawn from. With deals at 0 both sums stay 0 and the answer is also false.
bool ExpertBidsBlindNil(const TableState& state, int seat, const WinRateTable& rates, Random& rng, int deals) {
    if (!BlindNilAllowed(state, seat) || state.Players[PartnerOf(seat)].Nil != NilBid::None)
        return false;
    HandRules rules;
    rules.Sandbags = state.Options.PlayWithSandbags;
    rules.FirstHand = state.FirstHand;
    rules.TenForTwo = state.Options.TenForTwo;
    rules.EndingScore = state.Options.EndingScore;
    double blind = 0, usual = 0;
    for (int d = 0; d < deals; ++d) {
        // Nothing is seen yet: every hand is drawn, the seat's own too.
        std::array<int, kDeckSize> deck{};
        for (int i = 0; i < kDeckSize; ++i)
            deck[std::size_t(i)] = i;
        // A Fisher-Yates shuffle from the top down: once slot i has been swapped, later steps
        // touch only the slots below it.
        for (int i = kDeckSize - 1; i > 0; --i)
            std::swap(deck[std::size_t(i)], deck[std::size_t(rng.Between(0, i))]);
        TableState sample = state;
        StartTrick(sample);
        sample.TrickNumber = 1;
        sample.SpadesBroken = false;
        for (int s = 1; s <= kSeats; ++s) {
            Player& p = sample.Players[s];
            p.Tricks = 0;
            p.Dealt = 0;
            // Seat s takes its own run of the deck, so no card is dealt twice: with 13 cards a
            // hand, seat 2 gets slots 13 to 25.
            for (int k = 0; k < kHandSize; ++k)
                p.Dealt |= SetOf(Card::FromId(deck[std::size_t((s - 1) * kHandSize + k)]));
            p.Hand = p.Dealt;
            p.SpadeHeavy = CheckSpadeHeavy(sample, rates, s);
        }
        // Both choices are played on the same deal, so the difference between the sums comes from
        // the bid and not from better cards.
        for (const bool asBlind : {true, false}) {
            TableState played = sample;
            Player& me = played.Players[seat];
            if (asBlind) {
                me.Bid = 0;
                me.Nil = NilBid::Blind;
            } else {
                BidAs(me, LearnerBid(played, seat, RateHand(played, rates, seat)), NilAllowed(played));
            }
            // Only blind nils are bid before the cards are seen; everyone else bids after.
            for (int s = 1; s <= kSeats; ++s) {
                // The seat's bid is set above, before the others are asked for theirs on this
                // table.
                if (s != seat && played.Players[s].Nil != NilBid::Blind)
                    BidAs(played.Players[s], LearnerBid(played, s, RateHand(played, rates, s)),
                          NilAllowed(played));
            }
            PlayOutHand(played);
            (asBlind ? blind : usual) += HouseRulesWorth(played, seat, rules);
        }
    }
    return blind > usual;
}

}  // namespace trickmere
