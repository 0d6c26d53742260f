// SPDX-License-Identifier: GPL-3.0-or-later
// The bid to the seat's own tricks: weighed under the scoring in force, and played out on
// deals that fit the bids made before it.

#include <gtest/gtest.h>

#include <vector>

#include "core/deal.h"
#include "core/game.h"
#include "core/scoring.h"
#include "core/tables.h"
#include "expert/contract_bid.h"
#include "expert/deal_sampler.h"
#include "expert/seat_sight.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "support/trained_table.h"

namespace trickmere::tests {
namespace {

const WinRateTable& Trained() {
    static const WinRateTable table = TrainedTable(5);
    return table;
}

// Tricks of deals played out: count deals taking each of the tricks listed, in turn.
std::vector<int> Tricks(std::initializer_list<std::pair<int, int>> counts) {
    std::vector<int> out;
    for (const auto& [tricks, deals] : counts)
        out.insert(out.end(), std::size_t(deals), tricks);
    return out;
}

TEST(OwnTricksBid, BidsWhatTheSeatTakesUnderTheScoringInForce) {
    HandRules plain;
    struct Case {
        const char* what;
        std::vector<int> tricks;
        double bagCost;
        int bid;
    };
    const Case cases[] = {
        {"the same tricks on every deal", Tricks({{5, 40}}), 0, 5},
        {"no trick anywhere", Tricks({{0, 40}}), 0, 0},
        {"every trick", Tricks({{13, 40}}), 0, 13},
        // Half the deals one more, half one fewer: the trick between is bid.
        {"a trick either way", Tricks({{4, 20}, {6, 20}}), 0, 5},
        // Most deals give 4; a few give 5. An unlikely trick costs more set than it earns.
        {"a fifth trick one deal in four", Tricks({{4, 30}, {5, 10}}), 0, 4},
        // Four deals in five give 5: not worth a set when an overtrick is a point, worth it
        // when a bag costs.
        {"a fifth trick four deals in five", Tricks({{4, 8}, {5, 32}}), 0, 4},
        {"a fifth trick four deals in five, bags costing", Tricks({{4, 8}, {5, 32}}), kBagCost, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnTricksBid(c.tricks, plain, c.bagCost), c.bid) << c.what;
    EXPECT_EQ(OwnTricksBid({}, plain, 0), 0) << "no deals";
}

// What the bag penalty changes: never a lower bid, and over a spread of hands some higher.
TEST(OwnTricksBid, ABagCostBidsHigherNeverLower) {
    HandRules plain;
    int higher = 0;
    for (int low = 0; low <= 9; ++low)
        for (int share = 5; share <= 35; share += 5) {
            const std::vector<int> tricks = Tricks({{low, 40 - share}, {low + 1, share}, {low + 3, 2}});
            const int withoutPenalty = OwnTricksBid(tricks, plain, 0);
            const int withPenalty = OwnTricksBid(tricks, plain, kBagCost);
            EXPECT_GE(withPenalty, withoutPenalty) << low << " " << share;
            higher += withPenalty > withoutPenalty;
        }
    EXPECT_GT(higher, 0);
}

TEST(BidLikelihood, IsHighestAtTheRatedBidAndFallsAway) {
    EXPECT_DOUBLE_EQ(BidLikelihood(4, 4.0), 1.0);
    EXPECT_GT(BidLikelihood(4, 4.4), BidLikelihood(5, 4.4));
    EXPECT_GT(BidLikelihood(5, 4.4), BidLikelihood(7, 4.4));
    EXPECT_LT(BidLikelihood(0, 6.0), 1e-3);
}

// A table at the start of a hand, as seat sees it when it is its turn to bid, the bids
// before its own as given (seat order).
TableState AtBid(std::uint64_t seed, int seat, const SeatArray<int>& bids) {
    Game game{Random(seed)};
    InitTables(game);
    game.State.Options = GameOptions::DialogDefaults();
    WinRateTable table = Trained();
    TableLearner learner(table);
    DealHand(game.State, learner);
    for (int s = 1; s < seat; ++s)
        game.State.Players[s].Bid = std::uint8_t(bids[s]);
    return AsSeenBy(game.State, seat);
}

// With no bid to fit the deals are the sampler's own, drawn as it draws them: before any bid,
// and in a first hand played without bidding, where every seat's bid on the table reads 0 but
// the deals must not be drawn toward four zeros.
TEST(DealsFittingTheBids, WithNoBidToFitAreTheSamplersDeals) {
    for (const bool unbidHand : {false, true}) {
        SCOPED_TRACE(unbidHand ? "a first hand played without bidding" : "no bid made before");
        TableState seen = AtBid(3, 1, {});
        seen.FirstHand = unbidHand;
        ASSERT_EQ(HandUnbid(seen), unbidHand);
        const DealSampler sampler(SightOf(seen, 1));
        Random a(9), b(9);
        const std::vector<TableState> deals =
            unbidHand ? DealsFittingTheBids(seen, 1, sampler, Trained(), a, 30, BidsSeen::All)
                      : DealsFittingTheBids(seen, 1, sampler, Trained(), a, 30);
        ASSERT_EQ(deals.size(), 30u);
        for (const TableState& deal : deals) {
            TableState drawn = seen;
            FillOtherHands(drawn, 1, sampler.Draw(b), Trained(), b);
            for (int s = 2; s <= kSeats; ++s)
                EXPECT_EQ(deal.Players[s].Hand, drawn.Players[s].Hand);
        }
    }
}

// The cards the deals give a seat rate near what it bid: a partner's bid of 1 and of 8, an
// opponent's of 1 and of 8, against the deals drawn without regard to bids.
TEST(DealsFittingTheBids, GiveEachBidderCardsNearItsBid) {
    constexpr int kDeals = 200;
    for (std::uint64_t seed : {4u, 5u, 6u}) {
        for (const int bidder : {1, 2}) {  // seat 3's partner, then an opponent
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", bidder " << bidder);
            auto meanRated = [&](int bid, bool weighed) {
                SeatArray<int> bids;
                bids[1] = bids[2] = 3;
                bids[bidder] = bid;
                const TableState seen = AtBid(seed, 3, bids);
                const DealSampler sampler(SightOf(seen, 3));
                Random rng(seed);
                std::vector<TableState> deals;
                if (weighed) {
                    deals = DealsFittingTheBids(seen, 3, sampler, Trained(), rng, kDeals);
                } else {
                    for (int d = 0; d < kDeals; ++d) {
                        TableState& deal = deals.emplace_back(seen);
                        FillOtherHands(deal, 3, sampler.Draw(rng), Trained(), rng);
                    }
                }
                double sum = 0;
                for (const TableState& deal : deals)
                    sum += RatedSum(deal.Players[bidder].Hand, Trained());
                return sum / kDeals;
            };
            const double low = meanRated(1, true), high = meanRated(8, true), any = meanRated(1, false);
            EXPECT_LT(low, any - 0.25);
            EXPECT_GT(high, any + 1.0);
        }
    }
}

// While seat 1 bids, no bid of a later seat counts (the table still holds the last hand's);
// in the play every bid does.
TEST(DealsFittingTheBids, InThePlayEveryBidCounts) {
    auto partnerRated = [](int partnerBid, BidsSeen bids) {
        TableState seen = AtBid(7, 1, {});
        seen.Players[3].Bid = std::uint8_t(partnerBid);
        const DealSampler sampler(SightOf(seen, 1));
        Random rng(7);
        double sum = 0;
        for (const TableState& deal : DealsFittingTheBids(seen, 1, sampler, Trained(), rng, 200, bids))
            sum += RatedSum(deal.Players[3].Hand, Trained());
        return sum / 200;
    };
    EXPECT_EQ(partnerRated(1, BidsSeen::BeforeSeat), partnerRated(8, BidsSeen::BeforeSeat));
    EXPECT_GT(partnerRated(8, BidsSeen::All), partnerRated(1, BidsSeen::All) + 1.0);
}

}  // namespace
}  // namespace trickmere::tests
