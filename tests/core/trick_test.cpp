// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/tables.h"
#include "core/trick.h"
#include "scripted_game.h"

namespace trickmere {
namespace {

// The winner by the trick rule of codes played in seat order from seat 1, which leads.
int WinnerOf(std::array<std::string_view, 4> codes) {
    const Suit led = CardOfCode(codes[0]).Suit();
    int winner = 1;
    for (int s = 2; s <= 4; ++s)
        if (BeatsWinning(led, CardOfCode(codes[std::size_t(s - 1)]),
                         CardOfCode(codes[std::size_t(winner - 1)])))
            winner = s;
    return winner;
}

TEST(TrickWinner, HighestSpadeElseHighestOfTheLedSuit) {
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
        EXPECT_EQ(WinnerOf(c.cards), c.winner)
            << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " " << c.cards[3];
}

// A trick played card by card on the state: each card leaves its hand once, the winner takes
// the trick, and a seat that fails to follow is remembered and breaks spades with a ruff.
TEST(TrickSteps, PlayCardRecordsEachCardOnceAndFinishTrickMovesTheTrickToGone) {
    TableState state(Random(1));
    const char* hands[] = {"", "5H 2C", "KH 9D", "2S 3D", "AH 4C"};
    for (int s = 1; s <= kSeats; ++s) {
        CardSet dealt = 0;
        for (std::string_view codes = hands[s]; !codes.empty();) {
            dealt |= SetOf(CardOfCode(codes.substr(0, 2)));
            codes.remove_prefix(std::min<std::size_t>(3, codes.size()));
        }
        state.Players[s].Dealt = state.Players[s].Hand = dealt;
    }
    state.Leader = 1;
    state.TrickNumber = 1;
    StartTrick(state);
    const char* played[] = {"", "5H", "KH", "2S", "AH"};
    for (int s = 1; s <= kSeats; ++s) {
        EXPECT_EQ(SeatToPlay(state), s);
        EXPECT_EQ(CardsInTrick(state), s - 1);
        PlayCard(state, s, CardOfCode(played[s]));
        EXPECT_FALSE(Contains(state.Players[s].Hand, CardOfCode(played[s])));
    }
    EXPECT_EQ(state.LedSuit, Suit::Hearts);
    EXPECT_EQ(state.WinningSeat, 3);
    EXPECT_TRUE(state.SpadesBroken);
    EXPECT_EQ(state.Players[3].ShownOut.Letters(), "H");
    EXPECT_TRUE(state.Players[2].ShownOut.Empty());
    EXPECT_EQ(state.Gone, 0u) << "the trick's cards lie on the table until it is finished";
    EXPECT_EQ(FinishTrick(state), 3);
    EXPECT_EQ(state.Leader, 3);
    EXPECT_EQ(state.TrickNumber, 2);
    EXPECT_EQ(state.Players[3].Tricks, 1);
    EXPECT_EQ(CountCards(state.Gone), 4);
}

TEST(GameFlow, FirstLeaderIsRandomThenMovesOneSeatEachHand) {
    std::set<int> firstLeaders;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        tests::ScriptedGame s;
        Game& game = s.game;
        game.State = TableState(Random(seed));
        game.State.Options = GameOptions::DialogDefaults();
        game.State.NewGame = true;
        NewDeal(game, s.context);
        std::vector<int> leaders;
        for (int hand = 0; hand < 5; ++hand) {
            for (int t = 1; t <= kHandSize; ++t) {
                PlayTrick(game, s.context);
                if (t == 1)
                    leaders.push_back(game.State.FirstLeader);
            }
            EXPECT_EQ(game.State.TrickNumber, 14);
            NewDeal(game, s.context);
            game.State.NewHand = true;
        }
        firstLeaders.insert(leaders[0]);
        for (std::size_t i = 1; i < leaders.size(); ++i)
            EXPECT_EQ(leaders[i], NextSeatOf(leaders[i - 1]));
    }
    EXPECT_EQ(firstLeaders.size(), 4u);
}

TEST(GameFlow, EveryTrickIsWonByOneSeatAndEveryCardIsPlayedOnce) {
    tests::ScriptedGame s;
    Game& game = s.game;
    game.State.Interactive = false;
    NewDeal(game, s.context);
    int tricks = 0;
    for (int t = 1; t <= kHandSize; ++t) {
        const int winner = PlayTrick(game, s.context);
        ASSERT_GE(winner, 1);
        ASSERT_LE(winner, 4);
        ++tricks;
    }
    int total = 0;
    for (int seat = 1; seat <= kSeats; ++seat)
        total += game.State.Players[seat].Tricks;
    EXPECT_EQ(total, tricks);
    for (int seat = 1; seat <= kSeats; ++seat)
        EXPECT_EQ(game.State.Players[seat].Hand, 0u);
    EXPECT_EQ(game.State.Gone, kWholeDeck);
}

TEST(GameFlow, FirstHandBidsItselfSkipsOnlyTheFirstBidding) {
    for (bool itself : {true, false}) {
        tests::ScriptedGame s;
        Game& game = s.game;
        game.State.Interactive = false;
        game.State.Options.FirstHandBidsItself = itself;
        NewDeal(game, s.context);
        for (int hand = 1; hand <= 3; ++hand) {
            for (int t = 1; t <= kHandSize; ++t)
                PlayTrick(game, s.context);
            if (hand == 1 && itself) {
                EXPECT_EQ(s.Biddings(), 0);
            }
            NewDeal(game, s.context);
            game.State.NewHand = true;
        }
        EXPECT_EQ(s.Biddings(), itself ? 2 : 3);
    }
}

}  // namespace
}  // namespace trickmere
