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

}  // namespace
}  // namespace trickmere::tests
