// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deal.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <utility>
#include <vector>

#include "core/deal_draws.h"
#include "core/game.h"
#include "core/step.h"
#include "core/learner.h"
#include "core/tables.h"

namespace trickmere {
namespace {

// Checks the dealing from two sides: whole hands as NewDeal leaves them in the game, and the
// random draws taken straight from the generator. The fixture tests share a game seeded with 2024,
// and GoogleTest builds a new fixture for each test, so hands dealt in one never shift the numbers
// of another. The DealDraws tests need no game: they tally many draws per value from fixed seeds
// and let ChiSquare measure how far the tallies stray from equal shares.
struct Deal : testing::Test {
    NoLearning learning;
    Game game{Random(2024)};
    // Must stay below learning: members are initialized in declaration order, and the context is
    // built from it.
    StepContext context{learning};
};

// A failed ASSERT leaves only this helper; the calling test goes on with the next seat.
void ExpectSortedHand(const Player& p) {
    // At least 2 means position 1 holds a spade; a hand of thirteen spades gives 14.
    ASSERT_GE(FirstNonSpade(p), 2);
    const auto hand = HandInOrder(p);
    for (int k = 1; k <= kHandSize; ++k) {
        const Card c = hand[k];
        ASSERT_FALSE(c.IsBlank());
        EXPECT_EQ(HandPos(p, c), k);
        EXPECT_EQ(c.IsSpade(), k < FirstNonSpade(p)) << "spades first, then side suits";
        if (k > 1 && hand[k - 1].Suit() == c.Suit()) {
            EXPECT_GT(hand[k - 1].Rank().Value, c.Rank().Value);
        }
    }
    // Each suit forms one block.
    std::set<Suit> closed;
    // A suit is closed once another follows it. In S H C H the step from H to C closes H, so the
    // second H is found in the set and fails.
    for (int k = 2; k <= kHandSize; ++k) {
        const Suit before = hand[k - 1].Suit(), now = hand[k].Suit();
        if (before != now) {
            closed.insert(before);
            EXPECT_EQ(closed.count(now), 0u) << "suit " << LetterOf(now) << " split into two blocks";
        }
    }
}

TEST_F(Deal, EverySeatGetsThirteenSortedCardsAndASpade) {
    for (int hand = 0; hand < 500; ++hand) {
        NewDeal(game, context);
        CardSet seen = 0;
        for (int s = 1; s <= kSeats; ++s) {
            const Player& p = game.State.Players[s];
            EXPECT_EQ(CountCards(p.Dealt), kHandSize);
            EXPECT_EQ(p.Hand, p.Dealt) << "nothing played yet";
            // Four disjoint sets of 13 make 52 cards, so the union below must be the whole deck.
            EXPECT_EQ(seen & p.Dealt, 0u);
            seen |= p.Dealt;
            EXPECT_TRUE(CardAt(p, 1).IsSpade());
            ExpectSortedHand(p);
        }
        EXPECT_EQ(seen, kWholeDeck);
    }
}

TEST_F(Deal, SideSuitOrderIsDrawnPerSeat) {
    int differing = 0;
    for (int hand = 0; hand < 50; ++hand) {
        NewDeal(game, context);
        std::set<std::string> orders;
        for (int s = 1; s <= kSeats; ++s) {
            std::string order;
            for (const Card c : HandInOrder(game.State.Players[s])) {
                const char l = LetterOf(c.Suit());
                // Notes each side suit at its first card: S S H H C D gives "HCD".
                if (l != 'S' && order.find(l) == std::string::npos)
                    order += l;
            }
            // A hand void in a side suit gives a shorter string, which would differ without
            // proving a different order.
            if (order.size() == 3)
                orders.insert(order);
        }
        differing += orders.size() > 1;
    }
    // Were one order shared by the whole table, no hand would count and the sum would stay 0.
    EXPECT_GT(differing, 25);
}

TEST_F(Deal, ThirteenSpadesLeaveNoSideSuit) {
    DealCards(game.State);
    // Seat 1 takes the thirteen spades, the others the rest suit by suit.
    SeatArray<CardSet> dealt{
        {kSpades, CardsOfSuit(Suit::Clubs), CardsOfSuit(Suit::Hearts), CardsOfSuit(Suit::Diamonds)}};
    for (int s = 1; s <= kSeats; ++s)
        game.State.Players[s].Dealt = game.State.Players[s].Hand = dealt[s];
    // The checks below rely on seat 1 being sorted even though the deal is refused.
    EXPECT_FALSE(SortHands(game.State, learning)) << "seat 2 holds no spade: deal again";
    const Player& p = game.State.Players[1];
    EXPECT_EQ(FirstNonSpade(p), 14);
    for (int k = 1; k <= kHandSize; ++k)
        EXPECT_EQ(CardAt(p, k).RankIndex(), k);
}

TEST_F(Deal, SeatOneIsPlayerOneAgainAfterADeal) {
    NewDeal(game, context);
    game.Names[1] = "Somebody";
    NewDeal(game, context);
    EXPECT_EQ(game.Names[1], "Player One");
}

TEST_F(Deal, TheSameSeedDealsTheSameCards) {
    // Each call builds its own game, so only the seed can make two results differ.
    auto firstHandOf = [](std::uint64_t seed) {
        NoLearning l;
        StepContext c{l};
        Game g{Random(seed)};
        NewDeal(g, c);
        std::string codes;
        for (const Card card : HandInOrder(g.State.Players[1]))
            codes += std::string(card.Code().View()) + " ";
        return codes;
    };
    EXPECT_EQ(firstHandOf(99), firstHandOf(99));
    EXPECT_NE(firstHandOf(99), firstHandOf(100));
    // Pinned so that a change in the generator or the dealing order shows up here.
    EXPECT_EQ(firstHandOf(1), "QS 8S 3S KH QH 6H 3H 6C KD QD 6D 5D 4D ");
}

// The deal's draws, by chi-square over fixed seeds (deterministic, so never flaky). Each bound
// is far above what a fair draw gives and far below what a slip in the bits taken gives: a
// value never or twice as often drawn, or one seat draw repeating the one before.
double ChiSquare(const std::vector<int>& counts, double expected) {
    // With 2000 expected, a value never drawn adds 2000 to the sum, and so does one drawn 4000
    // times.
    double sum = 0;
    for (int n : counts)
        sum += (n - expected) * (n - expected) / expected;
    return sum;
}

TEST(DealDraws, AnUndealtPositionIsUniformOverTheOpenOnes) {
    struct Case {
        const char* what;
        std::uint64_t dealt;  // bits 0..51 for positions 1..52
    };
    const Case cases[] = {
        {"fresh deck", 0},
        {"every other position gone", 0x5555555555555ull},
        {"only positions 1 and 52 open", 0x7FFFFFFFFFFFEull},
        {"the spades gone", 0x1FFFull},
    };
    // Both the four draws a number gives while the deck is fresh and the full ten.
    for (const int drawsPerNumber : {4, 10})
        for (const Case& c : cases) {
            SCOPED_TRACE(drawsPerNumber);
            Random rng(7);
            const std::uint64_t dealt = c.dealt;
            std::vector<int> counts(kDeckSize + 1);
            // With the spades gone 39 positions are open, so 78000 draws give each an expected
            // 2000.
            const int open = kDeckSize - int(std::popcount(c.dealt));
            const int draws = 2000 * open;
            for (int i = 0; i < draws; ++i) {
                // The template argument must be a compile-time constant, hence a branch on the
                // loop's value.
                const int a = drawsPerNumber == 4 ? DrawUndealt<4>(rng, dealt) : DrawUndealt<10>(rng, dealt);
                ASSERT_GE(a, 1) << c.what;
                ASSERT_LE(a, kDeckSize) << c.what;
                ASSERT_EQ((c.dealt >> (a - 1)) & 1, 0u) << c.what << ": drew dealt position " << a;
                ++counts[std::size_t(a)];
            }
            // Dealt positions are left out, since each of their zero counts would add 2000.
            std::vector<int> openCounts;
            for (int a = 1; a <= kDeckSize; ++a)
                if (((c.dealt >> (a - 1)) & 1) == 0)
                    openCounts.push_back(counts[std::size_t(a)]);
            // Mean open - 1; 3 * (open - 1) + 20 is beyond any fair sample of this size.
            EXPECT_LT(ChiSquare(openCounts, 2000.0), 3.0 * (open - 1) + 20) << c.what;
        }
}

TEST(DealDraws, AnOpenOneOfFourIsUniformOverTheOpenOnes) {
    // Bit n - 1 closes value n: 0b0110 leaves 1 and 4, 0b0111 only 4.
    for (unsigned closed : {0u, 0b0001u, 0b0110u, 0b1011u, 0b0111u, 0b1110u}) {
        Random rng(closed + 3);
        std::vector<int> counts(4 + 1);
        constexpr int kDraws = 40000;
        for (int i = 0; i < kDraws; ++i) {
            const int n = DrawOpenOfFour(rng, closed);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 4);
            ASSERT_EQ((closed >> (n - 1)) & 1, 0u) << "drew closed " << n << " of " << closed;
            ++counts[std::size_t(n)];
        }
        std::vector<int> openCounts;
        for (int n = 1; n <= 4; ++n)
            if (((closed >> (n - 1)) & 1) == 0)
                openCounts.push_back(counts[std::size_t(n)]);
        // With a single open value the sum is 0, so there the assertions in the loop do the
        // testing.
        EXPECT_LT(ChiSquare(openCounts, double(kDraws) / double(openCounts.size())), 20.0) << closed;
    }
}

TEST(DealDraws, SeatsAreUniformAndEachDrawIndependentOfTheLast) {
    Random rng(11);
    SeatDraws seats;
    std::vector<int> singles(kSeats), pairs(kSeats * kSeats);
    // Serves only as the predecessor of the first counted draw, so singles and pairs both total
    // kDraws.
    int last = seats.Next(rng);
    constexpr int kDraws = 160000;
    for (int i = 0; i < kDraws; ++i) {
        const int s = seats.Next(rng);
        ASSERT_GE(s, 1);
        ASSERT_LE(s, kSeats);
        ++singles[std::size_t(s - 1)];
        // One slot per ordered pair, 0 to 15: seat 2 followed by seat 3 lands in slot 6.
        ++pairs[std::size_t((last - 1) * kSeats + s - 1)];
        last = s;
    }
    EXPECT_LT(ChiSquare(singles, kDraws / 4.0), 20.0);  // 3 degrees of freedom
    // Catches what singles can miss: if each draw repeated the last in even shares, four slots
    // would hold 40000 and twelve none, a sum of 480000.
    EXPECT_LT(ChiSquare(pairs, kDraws / 16.0), 50.0);   // 15
}

}  // namespace
}  // namespace trickmere
