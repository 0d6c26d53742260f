#include "core/deal.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "core/tables.h"

namespace trickmere {
namespace {

struct Deal : ::testing::Test {
    SilentView view;
    StandInIntelligence ai;
    Game game{view, ai, Random(2024)};
};

void ExpectSortedHand(const Player& p) {
    ASSERT_GE(p.FirstNonSpade, 2);
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = p.Hand[std::size_t(k)];
        EXPECT_EQ(c.HandPos, k);
        EXPECT_EQ(c.Suit.Letter == 'S', k < p.FirstNonSpade) << "spades first, then side suits";
        if (k > 1) {
            const Card& prev = p.Hand[std::size_t(k - 1)];
            if (prev.Suit.Letter == c.Suit.Letter) {
                EXPECT_GT(prev.Rank.Value, c.Rank.Value);
            }
        }
    }
    // Each suit forms one block.
    std::set<char> closed;
    for (int k = 2; k <= kHandSize; ++k) {
        const char before = p.Hand[std::size_t(k - 1)].Suit.Letter, now = p.Hand[std::size_t(k)].Suit.Letter;
        if (before != now) {
            closed.insert(before);
            EXPECT_EQ(closed.count(now), 0u) << "suit " << now << " split into two blocks";
        }
    }
}

TEST_F(Deal, EverySeatGetsThirteenSortedCardsAndASpade) {
    for (int hand = 0; hand < 500; ++hand) {
        NewDeal(game);
        std::set<int> seen;
        for (int s = 1; s <= kSeats; ++s) {
            const Player& p = game.Players[std::size_t(s)];
            for (int k = 1; k <= kHandSize; ++k) {
                const Card& c = p.Hand[std::size_t(k)];
                ASSERT_GE(c.DeckIndex, 1);
                seen.insert(c.DeckIndex);
                EXPECT_FALSE(c.Played);
            }
            EXPECT_EQ(p.Hand[1].Suit.Letter, 'S');
            ExpectSortedHand(p);
            EXPECT_EQ(p.Partner, (s + 1) % 4 + 1);
        }
        EXPECT_EQ(seen.size(), 52u);
    }
}

TEST_F(Deal, SideSuitOrderIsDrawnPerSeat) {
    int differing = 0;
    for (int hand = 0; hand < 50; ++hand) {
        NewDeal(game);
        std::set<std::string> orders;
        for (int s = 1; s <= kSeats; ++s) {
            std::string order;
            for (int k = 1; k <= kHandSize; ++k) {
                const char l = game.Players[std::size_t(s)].Hand[std::size_t(k)].Suit.Letter;
                if (l != 'S' && order.find(l) == std::string::npos)
                    order += l;
            }
            if (order.size() == 3)
                orders.insert(order);
        }
        differing += orders.size() > 1;
    }
    EXPECT_GT(differing, 25);
}

TEST_F(Deal, ThirteenSpadesLeaveNoSideSuit) {
    InitTables(game);
    DealCards(game);
    // Seat 1 takes the thirteen spades in a jumbled order, the others the rest.
    for (int k = 1; k <= kHandSize; ++k)
        game.Players[1].Hand[std::size_t(k)] = game.Deck[std::size_t(14 - k)];
    for (int s = 2; s <= kSeats; ++s)
        for (int k = 1; k <= kHandSize; ++k)
            game.Players[std::size_t(s)].Hand[std::size_t(k)] = game.Deck[std::size_t(13 * (s - 1) + k)];
    EXPECT_FALSE(SortHands(game)) << "seat 2 holds no spade: deal again";
    EXPECT_EQ(game.Players[1].FirstNonSpade, 14);
    for (int k = 1; k <= kHandSize; ++k)
        EXPECT_EQ(game.Players[1].Hand[std::size_t(k)].Rank.Index, k);
}

TEST_F(Deal, SeatOneIsPlayerOneAgainAfterADeal) {
    NewDeal(game);
    game.Players[1].Name = "Somebody";
    NewDeal(game);
    EXPECT_EQ(game.Players[1].Name, "Player One");
}

TEST_F(Deal, TheSameSeedDealsTheSameCards) {
    auto firstHandOf = [](std::uint64_t seed) {
        SilentView v;
        StandInIntelligence a;
        Game g(v, a, Random(seed));
        NewDeal(g);
        std::string codes;
        for (int k = 1; k <= kHandSize; ++k)
            codes += std::string(g.Players[1].Hand[std::size_t(k)].Code.View()) + " ";
        return codes;
    };
    EXPECT_EQ(firstHandOf(99), firstHandOf(99));
    EXPECT_NE(firstHandOf(99), firstHandOf(100));
    // Pinned so that a change in the generator or the dealing order shows up here.
    EXPECT_EQ(firstHandOf(1), "TS 4S JC 7C 5C 2C 7D 5D AH TH 6H 3H 2H ");
}

}  // namespace
}  // namespace trickmere
