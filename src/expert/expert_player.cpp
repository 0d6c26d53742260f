// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/expert_player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <thread>

#include "core/game.h"
#include "core/scoring.h"
#include "core/trick.h"
#include "expert/contract_bid.h"
#include "expert/deal_sampler.h"
#include "expert/hand_outcome.h"
#include "expert/house_rules.h"
#include "expert/seat_sight.h"
#include "learning/bidding.h"
#include "play/choosers.h"
#include "play/legal_cards.h"
#include "play/playout.h"
#include "solver/double_dummy.h"

namespace trickmere {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    // splitmix64's finaliser over the running hash and the next value.
    std::uint64_t z = h ^ (value + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The generator of one decision: the player's seed and everything the seat has seen.
Random DecisionRandom(std::uint64_t seed, const TableSight& sight, int position) {
    std::uint64_t h = Mix(seed, std::uint64_t(sight.Seat) << 8 | std::uint64_t(position));
    h = Mix(h, sight.Own);
    for (int s = 1; s <= kSeats; ++s)
        h = Mix(Mix(h, sight.Played[s]), sight.Voids[s]);
    return Random(h);
}

HandRules RulesOf(const TableState& state) {
    HandRules rules;
    rules.Sandbags = state.Options.PlayWithSandbags;
    rules.FirstHand = state.FirstHand;
    rules.Unbid = state.FirstHand && state.Options.FirstHandBidsItself;
    rules.TenForTwo = state.Options.TenForTwo;
    rules.EndingScore = state.Options.EndingScore;
    return rules;
}

// What the hand played out on state came to for seat's team.
double WorthOf(const TableState& state, int seat, const HandRules& rules, const GameTotals& totals) {
    const Player& me = state.Players[seat];
    const Player& partner = state.Players[PartnerOf(seat)];
    const Player& next = state.Players[NextSeatOf(seat)];
    const Player& prev = state.Players[PrevSeatOf(seat)];
    const int ownTricks = me.Tricks + partner.Tricks;
    return HandWorth(me.Bid + partner.Bid, ownTricks, next.Bid + prev.Bid, kHandSize - ownTricks, rules,
                     totals);
}

// The legal cards worth trying: of cards of one suit with nothing between them but the
// seat's own cards and cards gone in earlier tricks, only the lowest, since any of them takes
// the same tricks. (A card in the trick in progress does part them.)
CardSet DistinctCards(const TableState& state, int seat, CardSet legal) {
    const CardSet mine = state.Players[seat].Hand;
    CardSet kept = legal;
    for (int s = 0; s < kSuitCount; ++s) {
        CardSet cards = legal & CardsOfSuit(Suit(s));
        // From the highest down: a card like the next lower one is dropped for it.
        while (CountCards(cards) > 1) {
            const CardSet high = cards & -cards;
            const CardSet rest = cards & ~high;
            const CardSet low = rest & -rest;
            const CardSet between = (low - 1) & ~((high << 1) - 1);
            if ((between & ~(mine | state.Gone)) == 0)
                kept &= ~high;
            cards = rest;
        }
    }
    return kept;
}

// The deals solved whole for a card of a seat holding held cards, as a share of the
// strength's: a solve costs several times as much with each card more, and fewer deals early
// in the hand lose less than the time they save; late in it, a close choice is decided by more
// deals.
int SolvedDealsFor(const ExpertStrength& strength, int held) {
    // In fifths of the strength's deals, by the cards held.
    constexpr std::array<int, kHandSize + 1> kFifths = {25, 25, 25, 25, 25, 25, 25, 15, 8, 5, 3, 2, 1, 1};
    return std::max(1, strength.SolvedDeals * kFifths[std::size_t(std::clamp(held, 0, kHandSize))] / 5);
}

// Sums of worth nearer than this are the same worth, whatever the rounding of their order.
constexpr double kWorthTie = 1e-6;

// Plays card for seat into the trick in progress of state and the hand on to its end.
void PlayOutWith(TableState& state, int seat, Card card) {
    PlayCard(state, seat, card);
    state.TurnSeat = std::uint8_t(NextSeatOf(seat));
    if (CardsInTrick(state) == kSeats)
        FinishTrick(state);
    PlayOutHand(state);
}

}  // namespace

ExpertPlayer::ExpertPlayer(const WinRateTable& rates, std::uint64_t seed, ExpertStrength strength)
    : rates_(rates), seed_(seed), strength_(strength) {
    bidSamples_.reserve(std::size_t(strength_.BidDeals));
}

ExpertPlayer::~ExpertPlayer() = default;

Card ExpertPlayer::SolvedChoice(const TableState& seen, int seat, CardSet candidates, Random& rng) {
    const int deals = SolvedDealsFor(strength_, CountCards(seen.Players[seat].Hand));
    const HandRules rules = RulesOf(seen);
    const GameTotals totals = TotalsOf(seen, seat);
    const bool houseRules = HouseRulesOn(seen.Options);
    // Every deal drawn first, in order, so that how they are shared out changes nothing.
    const TableSight sight = SightOf(seen, seat);
    const DealSampler sampler(sight);
    std::vector<TableState> samples;
    if (strength_.CardDealsFitBids) {
        samples = DealsFittingTheBids(seen, seat, sampler, rates_, rng, deals, BidsSeen::All);
    } else {
        samples.reserve(std::size_t(deals));
        for (int d = 0; d < deals; ++d)
            FillOtherHands(samples.emplace_back(seen), seat, sampler.Draw(rng), rates_, rng);
    }
    const Player& me = seen.Players[seat];
    const Player& partner = seen.Players[PartnerOf(seat)];
    const int ownBid = me.Bid + partner.Bid;
    const int theirBid = seen.Players[NextSeatOf(seat)].Bid + seen.Players[PrevSeatOf(seat)].Bid;
    // What the hand comes to when seat's team ends it with own tricks.
    auto worthOf = [&](const TableState& at, int own) {
        if (!houseRules)
            return HandWorth(ownBid, own, theirBid, kHandSize - own, rules, totals);
        // No nil is in play here, so only each team's tricks count, not whose they are.
        TableState end = at;
        Player& mine = end.Players[seat];
        Player& next = end.Players[NextSeatOf(seat)];
        mine.Tricks = std::uint8_t(own - end.Players[PartnerOf(seat)].Tricks);
        next.Tricks = std::uint8_t(kHandSize - own - end.Players[PrevSeatOf(seat)].Tricks);
        return HouseRulesWorth(end, seat, rules);
    };
    auto teamTricks = [&](const TableState& state) {
        return state.Players[seat].Tricks + state.Players[PartnerOf(seat)].Tricks;
    };
    std::vector<std::array<double, kDeckSize>> worth(static_cast<std::size_t>(deals));
    std::vector<std::array<std::int8_t, kDeckSize>> taken(static_cast<std::size_t>(deals));
    auto solve = [&](DoubleDummy& solver, int first, int step) {
        for (int d = first; d < deals; d += step) {
            const TableState& sample = samples[std::size_t(d)];
            auto& w = worth[std::size_t(d)];
            auto& t = taken[std::size_t(d)];
            const auto tricks = strength_.SolveNodes > 0
                                    ? solver.CardTricksWithin(sample, strength_.SolveNodes)
                                    : std::optional(solver.CardTricks(sample));
            for (CardSet m = candidates; m != 0; m &= m - 1) {
                const int id = std::countr_zero(m);
                if (tricks) {
                    t[std::size_t(id)] = std::int8_t(teamTricks(sample) + (*tricks)[std::size_t(id)]);
                } else {
                    TableState played = sample;
                    PlayOutWith(played, seat, Card::FromId(id));
                    t[std::size_t(id)] = std::int8_t(teamTricks(played));
                }
                w[std::size_t(id)] = worthOf(sample, t[std::size_t(id)]);
            }
        }
    };
    const int threads = std::max(1, std::min(strength_.Threads, deals));
    while (int(solvers_.size()) < threads)
        solvers_.push_back(std::make_unique<DoubleDummy>(16));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(solve, std::ref(*solvers_[std::size_t(t)]), t, threads);
    solve(*solvers_[0], 0, threads);
    for (std::thread& h : helpers)
        h.join();
    // Summed in the deals' order, so that the sums are the same bits whatever the threads.
    std::array<double, kDeckSize> total{};
    std::array<int, kDeckSize> tricks{};
    for (std::size_t d = 0; d < worth.size(); ++d)
        for (CardSet m = candidates; m != 0; m &= m - 1) {
            const auto id = std::size_t(std::countr_zero(m));
            total[id] += worth[d][id];
            tricks[id] += taken[d][id];
        }
    // Of cards worth the same (a contract made or lost whatever the card), the one that takes
    // most tricks: a trick thrown away then costs nothing now, but may later.
    Card best;
    for (CardSet m = candidates; m != 0; m &= m - 1) {
        const Card card = Card::FromId(std::countr_zero(m));
        const auto id = std::size_t(card.Id()), bestId = std::size_t(best.Id());
        if (best.IsBlank() || total[id] > total[bestId] + kWorthTie ||
            (total[id] >= total[bestId] - kWorthTie && tricks[id] > tricks[bestId]))
            best = card;
    }
    return best;
}

Choice ExpertPlayer::ChooseCard(const Game& game, int seat, int position) {
    return Choice{ChooseCard(game.State, seat, position)};
}

int ExpertPlayer::ChooseBid(const Game& game, int seat, int) {
    return ChooseBid(game.State, seat);
}

Card ExpertPlayer::ChooseCard(const TableState& state, int seat, int position) {
    // Nothing of the other hands is read from here on: only the seat's view of the table.
    const TableState seen = AsSeenBy(state, seat);
    // The first trick's club rule holds every seat alike.
    const Choice rule = ChooseForPosition(seen, seat, position);
    const CardSet candidates = DistinctCards(seen, seat, LegalCards(seen, seat, position, rule));
    if (CountCards(candidates) <= 1)
        return candidates ? Card::FromId(std::countr_zero(candidates)) : rule.Card;

    const TableSight sight = SightOf(seen, seat);
    Random rng = DecisionRandom(seed_, sight, position);
    if (SolverWeighs(seen, seat))
        return SolvedChoice(seen, seat, candidates, rng);
    const DealSampler sampler(sight);
    const HandRules rules = RulesOf(seen);
    const GameTotals totals = TotalsOf(seen, seat);
    const bool houseRules = HouseRulesOn(seen.Options);

    std::array<double, kDeckSize> worth{};
    std::vector<TableState> weighed;
    if (strength_.CardDealsFitBids)
        weighed = DealsFittingTheBids(seen, seat, sampler, rates_, rng, strength_.CardDeals, BidsSeen::All,
                                      strength_.CardDealsFitPlay ? FitPlay::Yes : FitPlay::No);
    for (int d = 0; d < strength_.CardDeals; ++d) {
        TableState sample = seen;
        if (strength_.CardDealsFitBids)
            sample = weighed[std::size_t(d)];
        else
            FillOtherHands(sample, seat, sampler.Draw(rng), rates_, rng);
        for (CardSet m = candidates; m != 0; m &= m - 1) {
            const Card card = Card::FromId(std::countr_zero(m));
            TableState played = sample;
            PlayOutWith(played, seat, card);
            worth[std::size_t(card.Id())] +=
                houseRules ? HouseRulesWorth(played, seat, rules) : WorthOf(played, seat, rules, totals);
        }
    }
    // The best on average; of equals, the higher-ranked suit's card found first (lowest id).
    Card best;
    for (CardSet m = candidates; m != 0; m &= m - 1) {
        const Card card = Card::FromId(std::countr_zero(m));
        if (best.IsBlank() || worth[std::size_t(card.Id())] > worth[std::size_t(best.Id())])
            best = card;
    }
    return best;
}

bool ExpertPlayer::SolverWeighs(const TableState& seen, int seat) const {
    if (CountCards(seen.Players[seat].Hand) > strength_.SolveFrom)
        return false;
    // The solver counts a team's tricks, and a nil bidder wants none of its own: with a nil in
    // the hand the rule lists play the nil roles instead.
    for (int s = 1; s <= kSeats; ++s)
        if (seen.Players[s].Nil != NilBid::None)
            return false;
    return true;
}

int ExpertPlayer::ChooseBid(const TableState& state, int seat) {
    TableState seen = AsSeenBy(state, seat);
    ForgetLaterBids(seen, seat);
    // The hand as it will start: nothing played, nothing taken, the first leader to lead.
    StartTrick(seen);
    seen.TrickNumber = 1;
    seen.SpadesBroken = false;
    seen.Gone = 0;
    // Every card back where it was dealt, so that a table asked in the middle of a hand (a
    // Hint, say) bids as it was bid, instead of playing out a hand of missing cards.
    for (int s = 1; s <= kSeats; ++s) {
        Player& p = seen.Players[s];
        p.Tricks = 0;
        p.ShownOut = SuitList();
        if (s == seat)
            p.Hand = p.Dealt;
        else
            p.Dealt = p.Hand = 0;
    }

    const TableSight sight = SightOf(seen, seat);
    const DealSampler sampler(sight);
    Random rng = DecisionRandom(seed_, sight, 0);
    if (strength_.BidsOwnTricks)
        return ChooseOwnTricksBid(seen, seat, sampler, rng);
    if (HouseRulesOn(seen.Options))
        return ChooseHouseRulesBid(seen, seat, sampler, rng);
    bidSamples_.clear();
    for (int d = 0; d < strength_.BidDeals; ++d) {
        TableState sample = seen;
        FillOtherHands(sample, seat, sampler.Draw(rng), rates_, rng);
        // Every bid is made from the bidder's cards alone, all four as if at once.
        BidSample result;
        result.PartnerBid = RateHand(sample, rates_, PartnerOf(seat));
        result.TheirBid =
            RateHand(sample, rates_, NextSeatOf(seat)) + RateHand(sample, rates_, PrevSeatOf(seat));
        PlayOutHand(sample);
        result.OwnTricks = sample.Players[seat].Tricks + sample.Players[PartnerOf(seat)].Tricks;
        bidSamples_.push_back(result);
    }
    HandRules rules = RulesOf(seen);
    rules.Unbid = false;
    return BestBid(bidSamples_, rules, TotalsOf(seen, seat));
}

}  // namespace trickmere

namespace trickmere {

bool ExpertPlayer::ChooseBlindNil(const Game& game, int seat) {
    return ChooseBlindNil(game.State, seat);
}

bool ExpertPlayer::ChooseBlindNil(const TableState& state, int seat) {
    // Seeded by the seat and the scores alone: the cards are not looked at.
    Random rng(Mix(Mix(seed_, std::uint64_t(seat) << 8 | 0xB1u),
                   std::uint64_t(std::uint16_t(state.TeamScores[1].Total)) << 16 |
                       std::uint16_t(state.TeamScores[2].Total)));
    return ExpertBidsBlindNil(state, seat, rates_, rng, strength_.BidDeals / 2);
}

int ExpertPlayer::ChooseHouseRulesBid(const TableState& seen, int seat, const DealSampler& sampler,
                                      Random& rng) {
    std::vector<NilBidSample> samples;
    samples.reserve(std::size_t(strength_.BidDeals));
    for (int d = 0; d < strength_.BidDeals; ++d) {
        TableState sample = seen;
        FillOtherHands(sample, seat, sampler.Draw(rng), rates_, rng);
        samples.push_back(PlayOutForBid(sample, seat, rates_));
    }
    HandRules rules = RulesOf(seen);
    rules.Unbid = false;
    return BestHouseRulesBid(samples, seat, rules);
}

int ExpertPlayer::ChooseOwnTricksBid(const TableState& seen, int seat, const DealSampler& sampler, Random& rng) {
    HandRules rules = RulesOf(seen);
    rules.Unbid = false;
    std::vector<TableState> deals = DealsFittingTheBids(seen, seat, sampler, rates_, rng, strength_.BidDeals);
    std::vector<int> ownTricks;
    ownTricks.reserve(deals.size());
    if (!HouseRulesOn(seen.Options)) {
        for (TableState& deal : deals) {
            PlayOutHand(deal);
            ownTricks.push_back(deal.Players[seat].Tricks);
        }
        return OwnTricksBid(ownTricks, rules, 0);
    }
    std::vector<NilBidSample> samples;
    samples.reserve(deals.size());
    for (const TableState& deal : deals) {
        samples.push_back(PlayOutForBid(deal, seat, rates_));
        ownTricks.push_back(samples.back().Usual.Players[seat].Tricks);
    }
    const int bid = OwnTricksBid(ownTricks, rules, seen.Options.BagPenalty ? kBagCost : 0);
    if (!NilAllowed(seen))
        return bid;
    // Under the nil rule a 0 is a nil: the nil when it is worth more, otherwise at least 1.
    return NilWorthMore(samples, seat, std::max(bid, 1), rules) ? 0 : std::max(bid, 1);
}

}  // namespace trickmere
