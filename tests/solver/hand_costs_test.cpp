// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hand_costs.h"

#include <gtest/gtest.h>

#include "solver/solver_table.h"

namespace trickmere::tests {
namespace {

// Hands of nine cards a seat played to the end by random legal cards: every cost is a fall
// the solver confirms, a costly card's better card keeps the total, and the sides' costs add
// up to par less the tricks taken.
TEST(HandCosts, AddUpAndNameACardThatKeepsTheTotal) {
    for (const bool clubRule : {false, true}) {
        Random rng(clubRule ? 5 : 6);
        DoubleDummy solver(16);
        for (int hand = 0; hand < 6; ++hand) {
            const TableState start = RandomPosition(rng, 9, clubRule);
            TableState s = start;
            std::vector<PlayedCard> plays;
            std::vector<TableState> before;
            for (int k = 0; k < 9 * kSeats; ++k) {
                if (CardsInTrick(s) == kSeats) {
                    FinishTrick(s);
                    StartTrick(s);
                }
                before.push_back(s);
                const int seat = SeatToPlay(s);
                const Card card = AnyOf(LegalNow(s), rng);
                plays.push_back({seat, card});
                PlayCard(s, seat, card);
            }
            FinishTrick(s);
            const HandCosts costs = CostsOfHand(solver, start, plays, true);
            ASSERT_EQ(costs.Cards.size(), plays.size());
            EXPECT_EQ(costs.Par, solver.Tricks(start, 1));
            int sides[3] = {};
            for (std::size_t k = 0; k < plays.size(); ++k) {
                const CardCost& c = costs.Cards[k];
                EXPECT_EQ(c.Seat, plays[k].Seat);
                EXPECT_EQ(c.Played, plays[k].Played);
                EXPECT_GE(c.Cost, 0);
                sides[TeamOf(c.Seat)] += c.Cost;
                const auto tricks = solver.CardTricks(before[k]);
                const int team = TeamOf(c.Seat);
                const int now = solver.Tricks(before[k], team);
                EXPECT_EQ(c.Cost, now - tricks[std::size_t(c.Played.Id())]);
                if (c.Cost > 0) {
                    ASSERT_FALSE(c.Better.IsBlank());
                    EXPECT_EQ(tricks[std::size_t(c.Better.Id())], now);
                } else {
                    EXPECT_TRUE(c.Better.IsBlank());
                }
            }
            const int took = s.Players[1].Tricks + s.Players[3].Tricks;
            EXPECT_EQ(sides[1] - sides[2], costs.Par - took);
        }
    }
}

// The last two tricks, hands by seat and the cards played from the lead of trick 12 on.
struct TakerCase {
    const char* Name;
    int Leader;
    std::array<std::array<const char*, 2>, kSeats> Hands;
    std::array<const char*, 2 * kSeats> Plays;  // seat by seat from the leader
    const char* Costly;
    int Cost;
    const char* TakenBy;
};

CardSet HandOf(const std::array<const char*, 2>& codes) {
    return SetOf(CardOfCode(codes[0])) | SetOf(CardOfCode(codes[1]));
}

// Positions built by hand where the lost trick is plain: ruffing the partner's winner hands
// the last trick to the ace it then leads into; playing low under an opponent's king loses
// that very trick and, with it, the lead for the last one.
TEST(HandCosts, NameTheCardThatTakesTheLostTrick) {
    const TakerCase cases[] = {
        {"ruffing the partner's ace", 3, {{{"AS", "2D"}, {"3H", "AD"}, {"AH", "2C"}, {"2H", "3C"}}},
         {"AH", "2H", "AS", "3H", "2D", "AD", "2C", "3C"}, "AS", 1, "AD"},
        {"low under the king", 3, {{{"AH", "2H"}, {"4H", "KD"}, {"3H", "QD"}, {"KH", "2D"}}},
         {"3H", "KH", "2H", "4H", "2D", "AH", "KD", "QD"}, "2H", 2, "KH"},
    };
    for (const TakerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TableState start(Random(1));
        start.Suits = {{Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds}};
        for (int seat = 1; seat <= kSeats; ++seat)
            start.Players[seat].Hand = start.Players[seat].Dealt = HandOf(c.Hands[std::size_t(seat - 1)]);
        start.TrickNumber = kHandSize - 1;
        start.SpadesBroken = true;
        start.Leader = start.FirstLeader = start.TurnSeat = std::uint8_t(c.Leader);
        StartTrick(start);
        std::vector<PlayedCard> plays;
        TableState s = start;
        for (const char* code : c.Plays) {
            if (CardsInTrick(s) == kSeats) {
                FinishTrick(s);
                StartTrick(s);
            }
            plays.push_back({SeatToPlay(s), CardOfCode(code)});
            PlayCard(s, plays.back().Seat, plays.back().Played);
        }
        DoubleDummy solver(12);
        const HandCosts costs = CostsOfHand(solver, start, plays, true);
        int costly = 0;
        for (const CardCost& card : costs.Cards) {
            if (card.Cost == 0) {
                EXPECT_TRUE(card.TakenBy.IsBlank());
                continue;
            }
            ++costly;
            EXPECT_EQ(card.Seat, 1);
            EXPECT_EQ(card.Played, CardOfCode(c.Costly));
            EXPECT_EQ(card.Cost, c.Cost);
            EXPECT_EQ(card.TakenBy, CardOfCode(c.TakenBy));
        }
        EXPECT_EQ(costly, 1);
    }
}

}  // namespace
}  // namespace trickmere::tests
