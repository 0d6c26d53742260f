// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/double_dummy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "solver/solver_table.h"

namespace trickmere::tests {
namespace {

// Every line of play tried, the engine's own rules at every card: what the solver must match.
int Exhaustive(const TableState& state, int team) {
    TableState s = state;
    int taken = 0;
    if (CardsInTrick(s) == kSeats && !TrickTaken(s))
        taken = TeamOf(FinishTrick(s)) == team;
    if (CardsInTrick(s) == kSeats)
        StartTrick(s);
    const int seat = SeatToPlay(s);
    const CardSet legal = LegalNow(s);
    if (s.Players[seat].Hand == 0)
        return taken;
    const bool max = TeamOf(seat) == team;
    int best = max ? -1 : kHandSize + 1;
    for (CardSet m = legal; m != 0; m &= m - 1) {
        TableState next = s;
        PlayCard(next, seat, Card::FromId(std::countr_zero(m)));
        const int value = Exhaustive(next, team);
        best = max ? std::max(best, value) : std::min(best, value);
    }
    return taken + best;
}

int Left(const TableState& s) {
    int cards = 0;
    for (const Player& p : s.Players)
        cards += CountCards(p.Hand);
    return (cards + (TrickTaken(s) ? 0 : CardsInTrick(s))) / kSeats;
}

// Each card's tricks as CardTricks gave them for position s (number i of its test), against
// tricks(position after the card, the mover's team); -1 for a card the seat may not play.
template <typename Tricks>
void ExpectCardTricks(const std::array<std::int8_t, kDeckSize>& byCard, const TableState& s, int i, Tricks tricks) {
    const int seat = SeatToPlay(s);
    const CardSet legal = LegalNow(s);
    for (int id = 0; id < kDeckSize; ++id) {
        if ((legal >> id & 1) == 0) {
            EXPECT_EQ(byCard[std::size_t(id)], -1);
            continue;
        }
        TableState next = s;
        PlayCard(next, seat, Card::FromId(id));
        EXPECT_EQ(byCard[std::size_t(id)], tricks(next, TeamOf(seat))) << "position " << i << " card " << id;
    }
}

struct EndingCase {
    int Size;
    bool LowestClubFirst;
    int Positions;
    CardSet Deck = kWholeDeck;  // the cards the endings are dealt from
};

// Endings of spades and one side suit: ruffs, overruffs and long trumps in every trick.
constexpr CardSet kRuffing = kSpades | CardsOfSuit(Suit::Hearts);

class SmallEndings : public ::testing::TestWithParam<EndingCase> {};

// Small endings of every kind (any leader, spades broken or not, part of the trick played, a
// finished trick still on the table), endings rich in trumps, and, under lowest-club-first,
// first tricks: the solver's tricks for each team and for each card it may play, against every
// line tried.
TEST_P(SmallEndings, MatchExhaustiveSearch) {
    const EndingCase c = GetParam();
    Random rng(std::uint64_t(1000 + c.Size * 10 + c.LowestClubFirst));
    DoubleDummy solver(12);  // small, so that positions of different endings share slots
    for (int i = 0; i < c.Positions; ++i) {
        const TableState s = RandomPosition(rng, c.Size, c.LowestClubFirst, rng.Between(0, kSeats), c.Deck);
        const int one = Exhaustive(s, 1);
        ASSERT_EQ(solver.Tricks(s, 1), one) << "position " << i;
        ASSERT_EQ(solver.Tricks(s, 2), Left(s) - one) << "position " << i;
        if (CardsInTrick(s) == kSeats)
            continue;
        ExpectCardTricks(solver.CardTricks(s), s, i, [](const TableState& next, int team) {
            return Exhaustive(next, team);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, SmallEndings,
                         ::testing::Values(EndingCase{1, false, 200}, EndingCase{2, false, 300},
                                           EndingCase{3, false, 300}, EndingCase{4, false, 60},
                                           EndingCase{3, true, 200}, EndingCase{4, true, 40},
                                           EndingCase{5, false, 20}, EndingCase{4, false, 100, kRuffing},
                                           EndingCase{5, false, 20, kRuffing}));

struct ByCardCase {
    int Size;
    bool LowestClubFirst;
    int Positions;
};

class CardByCard : public ::testing::TestWithParam<ByCardCase> {};

// Larger positions than the endings (part of the trick played, cards gone between the seat's
// own, and under lowest-club-first first tricks): each card's tricks as CardTricks gives them,
// where cards alike share one solve, against a solve of the position after that card alone.
TEST_P(CardByCard, MatchesTricksAfterEachCard) {
    const ByCardCase c = GetParam();
    Random rng(std::uint64_t(2000 + c.Size * 10 + c.LowestClubFirst));
    DoubleDummy solver(16);
    for (int i = 0; i < c.Positions; ++i) {
        const TableState s = RandomPosition(rng, c.Size, c.LowestClubFirst, rng.Between(0, kSeats - 1));
        DoubleDummy single(16);
        ExpectCardTricks(solver.CardTricks(s), s, i, [&](const TableState& next, int team) {
            return single.Tricks(next, team);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, CardByCard,
                         ::testing::Values(ByCardCase{7, false, 150}, ByCardCase{9, false, 60},
                                           ByCardCase{11, false, 10}, ByCardCase{7, true, 100},
                                           ByCardCase{9, true, 40}, ByCardCase{13, true, 2}));

// Hands played to their end along lines of good and bad cards (nine cards a seat, so that the
// test stays quick; the benchmark solves whole deals): at every card the best card keeps the
// team's total, no card raises it, and a solver that has seen nothing before agrees with the
// one whose table carried over from the positions before.
TEST(DoubleDummyHands, StayConsistentAlongWholeHands) {
    for (const bool clubRule : {false, true}) {
        Random rng(clubRule ? 77 : 78);
        DoubleDummy solver;
        for (int hand = 0; hand < 6; ++hand) {
            TableState s = RandomPosition(rng, 9, clubRule);
            ASSERT_EQ(solver.Tricks(s, 1) + solver.Tricks(s, 2), 9);
            int teamOneTaken = 0;
            while (Left(s) > 0) {
                if (CardsInTrick(s) == kSeats) {
                    teamOneTaken += TeamOf(FinishTrick(s)) == 1;
                    StartTrick(s);
                    continue;
                }
                const int seat = SeatToPlay(s);
                const int team = TeamOf(seat);
                const int before = solver.Tricks(s, team);
                const auto byCard = solver.CardTricks(s);
                const CardSet legal = LegalNow(s);
                int best = -1;
                for (CardSet m = legal; m != 0; m &= m - 1)
                    best = std::max<int>(best, byCard[std::size_t(std::countr_zero(m))]);
                ASSERT_EQ(best, before);
                // Mostly the best card, sometimes any card.
                Card card = AnyOf(legal, rng);
                if (rng.Between(0, 3) != 0)
                    for (CardSet m = legal; m != 0; m &= m - 1)
                        if (byCard[std::size_t(std::countr_zero(m))] == best)
                            card = Card::FromId(std::countr_zero(m));
                PlayCard(s, seat, card);
                const int after = solver.Tricks(s, team);
                ASSERT_EQ(after, byCard[std::size_t(card.Id())]);
                ASSERT_LE(after, before);
                DoubleDummy fresh(14);
                ASSERT_EQ(fresh.Tricks(s, team), after);
            }
            EXPECT_EQ(s.Players[1].Tricks + s.Players[3].Tricks, teamOneTaken);
            EXPECT_EQ(solver.Tricks(s, 1), 0);
        }
    }
}

// A held search answers as the unheld one, or not at all, and where it stops depends on the
// position alone: a solver that solved other deals first stops at the same count of positions
// as a new one, so that a choice made on held solves is the same after a game is resumed or
// on another thread.
TEST(DoubleDummyHeld, StopsWhereTheDealAloneSays) {
    for (const bool clubRule : {false, true}) {
        Random rng(clubRule ? 91 : 92);
        DoubleDummy used(14);
        for (int deal = 0; deal < 8; ++deal) {
            SCOPED_TRACE("deal " + std::to_string(deal) + (clubRule ? ", the club rule" : ""));
            const TableState s = RandomPosition(rng, 4 + deal, clubRule, deal % 4);
            DoubleDummy fresh(14);
            const auto whole = fresh.CardTricks(s);
            DoubleDummy counter(14);
            const std::uint64_t before = counter.Nodes();
            ASSERT_TRUE(counter.CardTricksWithin(s, ~std::uint64_t(0) / 2));
            const std::uint64_t needs = counter.Nodes() - before;
            // Other deals first, held and not: the table and the move order they leave
            // change nothing.
            for (int other = 0; other < 2; ++other) {
                const TableState o = RandomPosition(rng, 9, clubRule);
                used.CardTricks(o);
                used.CardTricksWithin(o, 500);
            }
            const auto held = used.CardTricksWithin(s, needs);
            ASSERT_TRUE(held);
            EXPECT_EQ(*held, whole);
            EXPECT_FALSE(used.CardTricksWithin(s, needs - 1));
            // Stopped, it stored nothing wrong: the unheld answer after it is still the same.
            EXPECT_EQ(used.CardTricks(s), whole);
        }
    }
}

}  // namespace
}  // namespace trickmere::tests
