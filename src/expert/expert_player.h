// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Expert: a computer player that plays each choice out. For a card, it deals the cards it
// cannot see many times over, consistently with everything its seat has seen, plays every
// card it may choose to the end of the hand on each deal with the rule-list choosers at every
// seat, and takes the card worth most on average to its team. For a bid, it plays the hand out
// on each deal and takes the bid worth most against what its team took.
//
// It sees only what its seat sees: the other hands are taken out of its copy of the table
// before it reads anything. Its dealing is seeded by its own seed and by what it has seen, so
// the same sight and seed give the same choice, whatever it chose before.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/seat_player.h"
#include "core/table_state.h"
#include "expert/bid_choice.h"
#include "expert/deal_sampler.h"

namespace trickmere {

struct WinRateTable;
class DoubleDummy;

struct ExpertStrength {
    // The deals sampled for a card; every card it may play is played out on each.
    int CardDeals = 200;
    // The deals sampled for a bid, each played out once.
    int BidDeals = 400;
    // With this many cards or fewer in the seat's hand, each sampled deal is solved double
    // dummy (every seat playing its best with the sampled cards) instead of played out with the
    // rule lists, which misplay for both sides; 0 never solves (the first Expert's play). From
    // ten cards, with each solve held to SolveNodes, solving deals drawn to fit the bids gives
    // away about a tenth fewer tricks to double dummy than from nine (1.38 a hand in self-play
    // with lowest-club-first off instead of 1.51), within a card's time budget of 20 ms on one
    // core. From eleven or twelve the few deals solved at those sizes, held to the same count,
    // chose no better, and more of them cost more than the budget.
    int SolveFrom = 10;
    // The deals sampled for a card when they are solved, at nine cards: fewer with more cards,
    // where each solve costs more, and more with fewer, where they are cheap and a close choice
    // wants them.
    int SolvedDeals = 40;
    // Threads that solve the sampled deals. The deals are drawn before they are shared out
    // and each solved exactly, so the choice is the same for any number.
    int Threads = 1;
    // Bids the seat's own tricks (contract_bid.h): the deals drawn to fit the bids made
    // before, the bag penalty a long-run cost. Off, the first Expert's bid, which the match
    // keeps to measure against.
    bool BidsOwnTricks = true;
    // The deals for a card drawn to fit the four bids (contract_bid.h).
    bool CardDealsFitBids = true;
    // With CardDealsFitBids, the deals fit the cards the other seats played this hand too
    // (play_inference.h). Off by default: over 1000 duplicate games each (seeds 202 and 303),
    // the Expert fitting the play won 50.5% and 52.0% against the one that does not, 58.6% and
    // 58.1% against the first Expert (58.5% and 58.9% without), 94.2% and 94.0% against the
    // learner (95.0% and 93.9% without), at four times the time a card. The deals fit the play;
    // the play-outs on them still misplay for every seat.
    bool CardDealsFitPlay = false;
    // The positions a sampled deal's solve may search (0: as many as it takes). A deal that
    // needs more is played out with the rule lists instead, so that a rare hard deal does not
    // hold a card up for seconds; each solve starts from an empty table, so whether a deal is
    // solved depends on the deal alone, never on the deals solved before it or on the threads.
    std::uint64_t SolveNodes = 100000;
};

class ExpertPlayer final : public SeatPlayer {
  public:
    // rates: the table the game learns into, read for the other seats' bids and
    // spade-strength tests on each sampled deal.
    ExpertPlayer(const WinRateTable& rates, std::uint64_t seed, ExpertStrength strength = {});
    ~ExpertPlayer() override;

    trickmere::Choice ChooseCard(const Game& game, int seat, int position) override;
    int ChooseBid(const Game& game, int seat, int ratedBid) override;
    // Under the blind-nil rule: a blind nil when it is worth more than bidding on the cards,
    // over deals drawn whole (house_rules.h).
    bool ChooseBlindNil(const Game& game, int seat) override;

    // The card seat plays at position 1..4 of the trick in progress. When the first-trick club
    // rule holds the seat to a card, that card.
    Card ChooseCard(const TableState& state, int seat, int position);
    // The seat's bid, 0..13.
    int ChooseBid(const TableState& state, int seat);
    // Whether the seat bids Blind Nil, asked before it has seen its cards.
    bool ChooseBlindNil(const TableState& state, int seat);

  private:
    // The bid under the house rules, Nil among the candidates (house_rules.h).
    int ChooseHouseRulesBid(const TableState& seen, int seat, const DealSampler& sampler, Random& rng);
    // The bid to the seat's own tricks (contract_bid.h), Nil among the candidates under the
    // nil rule.
    int ChooseOwnTricksBid(const TableState& seen, int seat, const DealSampler& sampler, Random& rng);
    // Whether the card of seat is weighed on deals solved double dummy.
    bool SolverWeighs(const TableState& seen, int seat) const;
    // The card worth most over deals solved double dummy, of candidates.
    Card SolvedChoice(const TableState& seen, int seat, CardSet candidates, Random& rng);

    const WinRateTable& rates_;
    std::uint64_t seed_;
    ExpertStrength strength_;
    std::vector<BidSample> bidSamples_;
    // One solver a thread, made when first needed; their tables only speed them up.
    std::vector<std::unique_ptr<DoubleDummy>> solvers_;
};

}  // namespace trickmere
