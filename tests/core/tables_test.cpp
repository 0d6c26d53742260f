// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tables.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game.h"

namespace trickmere {
namespace {

// Rebuilds the tables of one game repeatedly, so the suit order can change between passes while
// the seed keeps the run repeatable. Spades must stay at position 1.
TEST(Tables, EveryRebuildPutsSpadesFirstAndTheOtherSuitsInSomeOrder) {
    Game game(Random(7));
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        InitTables(game);
        EXPECT_EQ(game.State.Suits[1], Suit::Spades);
        EXPECT_EQ(InfoOf(game.State.Suits[1]).Name, "Spades");
        std::string order;
        for (int n = 1; n <= 4; ++n) {
            // NumberOf must invert the Suits array, whose positions count from 1, after each
            // rebuild.
            EXPECT_EQ(game.State.NumberOf(game.State.Suits[n]), n);
            order += LetterOf(game.State.Suits[n]);
        }
        // Sorting the letters into multisets ignores their order: SHDC passes, SCCH fails.
        EXPECT_EQ(std::multiset<char>(order.begin(), order.end()), (std::multiset<char>{'S', 'C', 'H', 'D'}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u) << "all six orders of clubs, hearts and diamonds should turn up";
}

TEST(Tables, StatIndexIsFixedWhateverTheSuitOrder) {
    // Each suit fills a block of 13 in the order S, C, H, D, running from ace down to two. KD is
    // 39 + 2 = 41.
    const std::pair<const char*, int> expected[] = {{"AS", 1},  {"2S", 13}, {"AC", 14}, {"AH", 27},
                                                    {"AD", 40}, {"2D", 52}, {"TS", 5},  {"KD", 41}};
    for (auto [code, stat] : expected) {
        const Card c = CardOfCode(code);
        ASSERT_FALSE(c.IsBlank()) << code;
        EXPECT_EQ(c.StatIndex(), stat) << code;
        EXPECT_EQ(c.Code().View(), code);
    }
    // An unknown rank letter and a code without a suit both give a blank card.
    EXPECT_TRUE(CardOfCode("XS").IsBlank());
    EXPECT_TRUE(CardOfCode("A").IsBlank());
}

TEST(Tables, RanksParseTheStringTable) {
    struct Case {
        int index;
        char letter;
        int value;
        const char* name;
    };
    // Index runs opposite to value, as value = 15 - index: index 5 gives 10.
    const Case cases[] = {{1, 'A', 14, "Ace"}, {5, 'T', 10, "Ten"}, {6, '9', 9, "Nine"}, {13, '2', 2, "Two"}};
    for (const Case& c : cases) {
        const RankInfo& r = RankAt(c.index);
        EXPECT_EQ(r.Letter, c.letter);
        EXPECT_EQ(r.Value, c.value);
        EXPECT_EQ(r.Index, c.index);
        EXPECT_EQ(r.Name, c.name);
    }
}

TEST(Tables, SeatLinksAreSymmetric) {
    for (int s = 1; s <= kSeats; ++s) {
        EXPECT_EQ(PartnerOf(PartnerOf(s)), s);
        EXPECT_EQ(PrevSeatOf(NextSeatOf(s)), s);
        EXPECT_NE(PartnerOf(s), s);
        // Partners share a team, so a seat and its partner must both be odd or both even.
        EXPECT_EQ(TeamOf(s), s % 2 == 1 ? 1 : 2);
        EXPECT_EQ(TeamOf(PartnerOf(s)), TeamOf(s));
    }
    Game game(Random(7));
    InitTables(game);
    EXPECT_EQ(game.Names[1], "Player One");
    EXPECT_EQ(game.Names[4], "Player Four");
}

}  // namespace
}  // namespace trickmere
