// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tables.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"

namespace trickmere {
namespace {

struct Tables : testing::Test {
    SilentView view;
    StandInIntelligence ai;
    Game game{view, ai, Random(7)};
};

TEST_F(Tables, EveryRebuildPutsSpadesFirstAndTheOtherSuitsInSomeOrder) {
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        InitTables(game);
        EXPECT_EQ(game.Suits[1].Letter, 'S');
        EXPECT_EQ(game.Suits[1].Name, "Spades");
        std::string order;
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(game.Suits[std::size_t(n)].Number, n);
            order += game.Suits[std::size_t(n)].Letter;
        }
        EXPECT_EQ(std::multiset<char>(order.begin(), order.end()), (std::multiset<char>{'S', 'C', 'H', 'D'}));
        orders.insert(order);
        for (int r = 1; r <= 13; ++r) {
            const Card& c = game.Deck[std::size_t(r)];
            EXPECT_EQ(c.Suit.Letter, 'S');
            EXPECT_EQ(c.Rank.Index, r);
            EXPECT_EQ(c.DeckIndex, r);
        }
    }
    EXPECT_EQ(orders.size(), 6u) << "all six orders of clubs, hearts and diamonds should turn up";
}

TEST_F(Tables, StatIndexIsFixedWhileDeckIndexMoves) {
    const std::pair<const char*, int> expected[] = {{"AS", 1},  {"2S", 13}, {"AC", 14}, {"AH", 27},
                                                    {"AD", 40}, {"2D", 52}, {"TS", 5},  {"KD", 41}};
    std::set<int> deckIndexesOfAH;
    for (int i = 0; i < 50; ++i) {
        InitTables(game);
        for (auto [code, stat] : expected) {
            int found = 0;
            for (int n = 1; n <= kDeckSize; ++n) {
                const Card& c = game.Deck[std::size_t(n)];
                EXPECT_EQ(c.DeckIndex, (c.Suit.Number - 1) * 13 + c.Rank.Index);
                if (c.Code == code) {
                    EXPECT_EQ(c.StatIndex, stat) << code;
                    found = n;
                }
            }
            ASSERT_NE(found, 0) << code;
            if (std::string_view(code) == "AH")
                deckIndexesOfAH.insert(found);
        }
    }
    EXPECT_GT(deckIndexesOfAH.size(), 1u);
}

TEST_F(Tables, RanksParseTheStringTable) {
    LoadRanks(game);
    struct Case {
        int index;
        char letter;
        int value;
        const char* name;
    };
    const Case cases[] = {{1, 'A', 14, "Ace"}, {5, 'T', 10, "Ten"}, {6, '9', 9, "Nine"}, {13, '2', 2, "Two"}};
    for (const Case& c : cases) {
        const RankInfo& r = game.Ranks[std::size_t(c.index)];
        EXPECT_EQ(r.Letter, c.letter);
        EXPECT_EQ(r.Value, c.value);
        EXPECT_EQ(r.Index, c.index);
        EXPECT_EQ(r.Name, c.name);
    }
}

TEST_F(Tables, SeatTableIsSymmetric) {
    InitTables(game);
    for (int s = 1; s <= kSeats; ++s) {
        const Player& p = game.Players[std::size_t(s)];
        EXPECT_EQ(game.Players[p.Partner].Partner, s);
        EXPECT_EQ(game.Players[p.NextSeat].PrevSeat, s);
        EXPECT_EQ(p.NextSeat, NextSeatOf(s));
        EXPECT_EQ(p.Team, s % 2 == 1 ? 1 : 2);
    }
    EXPECT_EQ(game.Players[1].Name, "Player One");
    EXPECT_EQ(game.Players[4].Name, "Player Four");
}

}  // namespace
}  // namespace trickmere
