// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "core/tables.h"
#include "scripted_game.h"

namespace trickmere {
namespace {

const Card& CardOf(const Game& game, std::string_view code) {
    for (int n = 1; n <= kDeckSize; ++n)
        if (game.Deck[std::size_t(n)].Code == code)
            return game.Deck[std::size_t(n)];
    ADD_FAILURE() << "no card " << code;
    return game.Deck[1];
}

// Plays codes in seat order from seat 1 (seat 1 leads) and returns the winner by the trick rule.
int WinnerOf(Game& game, std::array<std::string_view, 4> codes) {
    for (int s = 1; s <= 4; ++s) {
        const Card& card = CardOf(game, codes[std::size_t(s - 1)]);
        game.Trick[std::size_t(s)] = card;
        if (s == 1) {
            game.LedSuit.assign(1, card.Suit.Letter);
            game.WinningSeat = 1;
        } else if (BeatsWinning(game, card, game.Trick[game.WinningSeat])) {
            game.WinningSeat = std::uint8_t(s);
        }
    }
    return game.WinningSeat;
}

TEST(TrickWinner, HighestSpadeElseHighestOfTheLedSuit) {
    SilentView view;
    StandInIntelligence ai;
    Game game(view, ai, Random(1));
    InitTables(game);
    struct Case {
        std::array<std::string_view, 4> cards;
        int winner;
    };
    const Case cases[] = {
        {{"5H", "KH", "2S", "AH"}, 3},  // the two of spades beats both hearts played around it
        {{"3S", "AS", "KS", "2H"}, 2},  // spade lead: highest spade
        {{"TD", "2C", "4H", "AC"}, 1},  // nobody follows or trumps: the leader
        {{"9C", "TC", "JC", "2C"}, 3},  // plain follow
        {{"4H", "3S", "9S", "AH"}, 3},  // overtrump
        {{"4H", "9S", "3S", "AH"}, 2},  // an underruff does not win
        {{"KS", "AD", "AC", "AH"}, 1},  // aces of other suits never beat a spade lead
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinnerOf(game, c.cards), c.winner)
            << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " " << c.cards[3];
}

TEST(GameFlow, FirstLeaderIsRandomThenMovesOneSeatEachHand) {
    std::set<int> firstLeaders;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        tests::CountingIntelligence ai;
        SilentView view;
        Game game(view, ai, Random(seed));
        game.Options = GameOptions::DialogDefaults();
        game.NewGame = true;
        NewDeal(game);
        std::vector<int> leaders;
        for (int hand = 0; hand < 5; ++hand) {
            for (int t = 1; t <= kHandSize; ++t) {
                PlayTrick(game);
                if (t == 1)
                    leaders.push_back(game.FirstLeader);
            }
            EXPECT_EQ(game.TrickNumber, 14);
            NewDeal(game);
            game.NewHand = true;
        }
        firstLeaders.insert(leaders[0]);
        for (std::size_t i = 1; i < leaders.size(); ++i)
            EXPECT_EQ(leaders[i], NextSeatOf(leaders[i - 1]));
    }
    EXPECT_EQ(firstLeaders.size(), 4u);
}

TEST(GameFlow, EveryTrickIsWonByOneSeatAndEveryCardIsPlayedOnce) {
    tests::CountingIntelligence ai;
    SilentView view;
    Game game(view, ai, Random(77));
    game.Options = GameOptions::DialogDefaults();
    game.NewGame = true;
    NewDeal(game);
    int tricks = 0;
    for (int t = 1; t <= kHandSize; ++t) {
        const int winner = PlayTrick(game);
        ASSERT_GE(winner, 1);
        ASSERT_LE(winner, 4);
        ++tricks;
    }
    int total = 0;
    for (int s = 1; s <= kSeats; ++s)
        total += game.Players[std::size_t(s)].Tricks;
    EXPECT_EQ(total, tricks);
    for (int n = 1; n <= kDeckSize; ++n) {
        EXPECT_TRUE(game.Deck[std::size_t(n)].Played);
        EXPECT_FALSE(game.Deck[std::size_t(n)].InTrick);
    }
}

TEST(GameFlow, FirstHandBidsItselfSkipsOnlyTheFirstBidding) {
    for (bool itself : {true, false}) {
        tests::CountingIntelligence ai;
        SilentView view;
        Game game(view, ai, Random(5));
        game.Options = GameOptions::DialogDefaults();
        game.Options.FirstHandBidsItself = itself;
        game.NewGame = true;
        NewDeal(game);
        for (int hand = 1; hand <= 3; ++hand) {
            for (int t = 1; t <= kHandSize; ++t)
                PlayTrick(game);
            if (hand == 1 && itself) {
                EXPECT_EQ(ai.Biddings, 0);
            }
            NewDeal(game);
            game.NewHand = true;
        }
        EXPECT_EQ(ai.Biddings, itself ? 2 : 3);
    }
}

}  // namespace
}  // namespace trickmere
