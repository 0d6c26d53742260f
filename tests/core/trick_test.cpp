// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/trick.h"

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

}  // namespace
}  // namespace trickmere
