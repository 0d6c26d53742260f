// SPDX-License-Identifier: GPL-3.0-or-later
// The four choosers, one table of positions each. Seat 1 leads every trick in progress below,
// so seat 2 plays second, seat 3 (the leader's partner) third and seat 4 fourth. Suits run
// S C H D in the suit table unless a case says otherwise; trick 2 unless it says FirstTrick.

#include <gtest/gtest.h>

#include <functional>

#include "play/choosers.h"
#include "play/play_table.h"

namespace trickmere::tests {
namespace {

// One row of a chooser table: setUp arranges the cards, the given seat chooses, and the result
// must match the expected two-character code, rank then suit. The two flags default to false, so a
// row names them only when it expects one set.
struct Position {
    const char* what;
    std::function<void(PlayTable&)> setUp;
    int seat;
    const char* expected;
    // Set when the club rule of the first trick decides the card. The card need not be a club: a
    // lead from a lone ace of clubs gives the lowest side card and is still forced.
    bool forced = false;
    // The choice is a top spade led by a spade-heavy hand, which the information log notes.
    bool topSpade = false;
};

// Each row gets a fresh PlayTable, so voids, gone cards and broken spades do not carry over to the
// next. Both flags are checked in every row, so a right card chosen with a wrong flag fails too.
void Check(const std::vector<Position>& cases) {
    for (const Position& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable t;
        c.setUp(t);
        const Choice choice = t.ChooseCard(c.seat);
        EXPECT_EQ(CodeOf(choice.Card), c.expected);
        EXPECT_EQ(choice.Forced, c.forced);
        EXPECT_EQ(choice.TopSpadeLed, c.topSpade);
    }
}

// The club rule comes first, then the partner's void suit, then masters and low cards. With the
// partner void in hearts, AH is led if held as a master; with KH 4H instead, AD is led, and with
// no master at all 4H. A spade-heavy hand leads its top spade once spades are broken, but only if
// no higher one is out: KS goes when AS is gone, otherwise the lowest spade, 6S.
TEST(ChooseLead, Positions) {
    // In these rows the arguments of Voids after the seat are the void suits of the next seat, the
    // other opponent and the partner. Suit length can outweigh rank: in the row without a master,
    // 7D goes from two diamonds although 2H is lower, because hearts and clubs have three cards
    // each. In the row on equal low cards the hand lists diamonds before clubs, so 3D is right
    // only if the tie goes by the suit table and not by hand order.
    Check({
        {"first trick: the lowest club, forced",
         [](PlayTable& t) { t.FirstTrick().Hand(1, "AS 5S KC 9C 2C AH 3D"); }, 1, "2C", true},
        {"first trick without clubs: lowest side card, the later in hand order on a tie",
         [](PlayTable& t) { t.FirstTrick().Hand(1, "AS 5S KD 3D 9H 3H"); }, 1, "3H"},
        {"first trick, a lone ace of clubs: the lowest side card instead, still forced",
         [](PlayTable& t) { t.FirstTrick().Hand(1, "AS 5S AC KH 4H 7D"); }, 1, "4H", true},
        {"option off: a side ace, from the suit whose lowest card is lowest",
         [](PlayTable& t) { t.FirstTrick(false).Hand(1, "AS 5S AH 4H AD 6D 3D KC 2C"); }, 1, "AD"},
        {"option off, no master: low from the shortest side suit",
         [](PlayTable& t) { t.FirstTrick(false).Hand(1, "KS 5S KH QH 2H KD 7D QC JC 9C"); }, 1, "7D"},
        {"a master in the suit the partner is void in",
         [](PlayTable& t) { t.Voids(1, "", "", "H").Hand(1, "KS 5S AH 4H AD 3D 9C"); }, 1, "AH"},
        {"partner void, no master there: any master",
         [](PlayTable& t) { t.Voids(1, "", "", "H").Hand(1, "KS 5S KH 4H AD 3D 9C"); }, 1, "AD"},
        {"partner void, no master at all: low in the partner's void suit",
         [](PlayTable& t) { t.Voids(1, "", "", "H").Hand(1, "KS 5S KH 4H KD 3D 9C"); }, 1, "4H"},
        {"spade-heavy before spades are broken: side suits only",
         [](PlayTable& t) { t.SpadeHeavy(1).Hand(1, "AS QS 9S 8S 7S 6S KH 4H"); }, 1, "4H"},
        {"spade-heavy once broken: the ace of spades, noted in the log",
         [](PlayTable& t) { t.SpadeHeavy(1).SpadesBroken().Hand(1, "AS QS 9S 8S 7S 6S KH 4H"); }, 1, "AS",
         false, true},
        {"spade-heavy, the ace gone earlier: the king is highest",
         [](PlayTable& t) { t.SpadeHeavy(1).SpadesBroken().Hand(1, "KS QS 9S 8S 7S 6S KH 4H").Gone("AS"); },
         1, "KS", false, true},
        {"spade-heavy without the top spade: the lowest spade, no log",
         [](PlayTable& t) { t.SpadeHeavy(1).SpadesBroken().Hand(1, "KS QS 9S 8S 7S 6S KH 4H"); }, 1, "6S"},
        {"spade-heavy with only spades left leads the top spade, broken or not",
         [](PlayTable& t) { t.SpadeHeavy(3).Hand(3, "AS 7S 3S -5H"); }, 3, "AS", false, true},
        {"only spades left: a spade even though spades are not broken",
         [](PlayTable& t) { t.Hand(1, "KS 7S 3S -5H"); }, 1, "3S"},
        {"opponents void in three suits: low from the shorter remaining suit, not a club",
         [](PlayTable& t) { t.Voids(1, "SH", "D", "").Hand(1, "KS 5S KC 2C QH 8H 6H 9D 7D"); }, 1, "7D"},
        {"one opponent void: a low card from the safe suits",
         [](PlayTable& t) { t.Voids(1, "H", "", "").Hand(1, "KS 5S AH 3H KC 4C QD 5D"); }, 1, "4C"},
        {"one opponent void: a master from the safe suits first",
         [](PlayTable& t) { t.Voids(1, "", "H", "").Hand(1, "KS 5S AH 3H AC 4C QD 5D"); }, 1, "AC"},
        {"safe suits: equal low cards go to the suit later in the table, not in the hand",
         [](PlayTable& t) { t.Voids(1, "H", "", "").Hand(1, "KS KD 3D KC 3C 2H"); }, 1, "3D"},
        {"two suits unsafe and nothing safe held but spades: low from the shorter unsafe suit",
         [](PlayTable& t) { t.Voids(1, "C", "H", "").Hand(1, "KS 5S QC 9C 8C KH 6H"); }, 1, "6H"},
        {"every side suit unsafe: low from the shortest of them",
         [](PlayTable& t) { t.Voids(1, "CH", "D", "").Hand(1, "KS 5S QC 9C 8C 6H KD 2D"); }, 1, "6H"},
    });
}

// Second hand has one opponent still to play after it, the next seat, so what that seat can do
// matters. Holding AH 4H on a heart lead it plays AH, but if the next seat is void in hearts the
// ace could be ruffed and 4H goes. Void itself, it ruffs with 2S, yet discards 4C when the next
// seat could ruff as well.
TEST(ChooseSecondHand, Positions) {
    // On the first trick a hand without clubs need not follow: against 9D it plays 4H although it
    // holds KD 5D. A spade lead is met with the lowest spade that beats it, AS over KS, while QS
    // 3S cannot beat KS and gives up 3S.
    Check({
        {"first trick, clubs led: the lowest club, forced",
         [](PlayTable& t) { t.FirstTrick().Hand(2, "AS 3S QC 3C 9H").Trick(1, "5C"); }, 2, "3C", true},
        {"first trick, a diamond led: a club all the same",
         [](PlayTable& t) { t.FirstTrick().Hand(2, "AS QC 7C KD 2D").Trick(1, "9D"); }, 2, "7C", true},
        {"first trick without clubs: the lowest side card, not following",
         [](PlayTable& t) { t.FirstTrick().Hand(2, "AS 2S KD 5D 4H").Trick(1, "9D"); }, 2, "4H"},
        {"first trick without clubs, a spade led: the lowest spade that beats it",
         [](PlayTable& t) { t.FirstTrick().Hand(2, "AS 3S KD").Trick(1, "KS"); }, 2, "AS"},
        {"first trick without clubs, no spade beats the lead: the ordinary rules",
         [](PlayTable& t) { t.FirstTrick().Hand(2, "QS 3S KD").Trick(1, "KS"); }, 2, "3S"},
        {"a heart led: the master heart while the next seat may follow",
         [](PlayTable& t) { t.Hand(2, "5S AH 4H").Trick(1, "9H"); }, 2, "AH"},
        {"a heart led, the next seat void in hearts: low",
         [](PlayTable& t) { t.Voids(2, "H", "", "").Hand(2, "5S AH 4H").Trick(1, "9H"); }, 2, "4H"},
        {"a heart led, the ace still out: low", [](PlayTable& t) { t.Hand(2, "5S KH 4H").Trick(1, "9H"); }, 2,
         "4H"},
        {"void in hearts: ruff with the lowest spade",
         [](PlayTable& t) { t.Hand(2, "5S 2S KC 4C").Trick(1, "9H"); }, 2, "2S"},
        {"void in hearts, the next seat void too: discard",
         [](PlayTable& t) { t.Voids(2, "H", "", "").Hand(2, "5S 2S KC 4C").Trick(1, "9H"); }, 2, "4C"},
        {"discard between two threes: the suit later in the suit table",
         [](PlayTable& t) { t.Voids(2, "H", "", "").Hand(2, "AS KD 3D KC 3C").Trick(1, "9H"); }, 2, "3D"},
        {"a spade led: the master spade", [](PlayTable& t) { t.Hand(2, "AS 3S 4H").Trick(1, "5S"); }, 2,
         "AS"},
        {"a spade led, no master: the lowest spade",
         [](PlayTable& t) { t.Hand(2, "KS 3S 4H").Trick(1, "5S"); }, 2, "3S"},
        {"a spade led, no spades: discard", [](PlayTable& t) { t.Hand(2, "KH 4H 2D").Trick(1, "5S"); }, 2,
         "2D"},
    });
}

// The partner has led, so the main question is whether that card is boss, meaning no higher one is
// still out, the seat's own cards included. KH is not boss while this seat holds AH, so AH is
// played; QH is boss once AH and KH are gone, so 3H is enough. If the second hand has ruffed, or
// the fourth seat is void in the suit, a high heart is not spent.
TEST(ChooseThirdHand, Positions) {
    // Overruffing takes the lowest spade above the ruff: over 5S, 9S 3S gives 9S, but 4S 3S cannot
    // beat it and 4C is thrown. On a spade lead without spades, a side ace is thrown from AD 5D
    // but not from AD KD QD JD TD 2D: that run reaches down to the partner's nine without a gap,
    // so 2D goes.
    Check({
        {"the partner's king is not boss while the seat's own ace is out: the ace",
         [](PlayTable& t) { t.Hand(3, "2S AH 5H").Trick(1, "KH 3H"); }, 3, "AH"},
        {"the partner leads the ace: the lowest heart",
         [](PlayTable& t) { t.Hand(3, "2S QH 9H 5H").Trick(1, "AH 3H"); }, 3, "5H"},
        {"the partner's queen is boss once ace and king are gone: low",
         [](PlayTable& t) { t.Hand(3, "2S JH 3H").Gone("AH KH").Trick(1, "QH 4H"); }, 3, "3H"},
        {"the second hand ruffed: follow low", [](PlayTable& t) { t.Hand(3, "3S AH 7H").Trick(1, "5H 2S"); },
         3, "7H"},
        {"the fourth seat void in the led suit: follow low",
         [](PlayTable& t) { t.Voids(3, "H", "", "").Hand(3, "3S AH 7H").Trick(1, "5H 4H"); }, 3, "7H"},
        {"the fourth seat void, the seat void too: discard, no ruff",
         [](PlayTable& t) { t.Voids(3, "H", "", "").Hand(3, "3S KC 4C").Trick(1, "5H 4H"); }, 3, "4C"},
        {"void, the second hand ruffed: overruff with the lowest spade that does",
         [](PlayTable& t) { t.Hand(3, "9S 3S 4C").Trick(1, "KH 5S"); }, 3, "9S"},
        {"void, the ruff cannot be beaten: discard",
         [](PlayTable& t) { t.Hand(3, "4S 3S 4C").Trick(1, "KH 5S"); }, 3, "4C"},
        {"void, nobody ruffed and the partner not boss: ruff low",
         [](PlayTable& t) { t.Hand(3, "9S 3S 4C").Trick(1, "KH 3H"); }, 3, "3S"},
        {"void, the partner's ace is boss: discard",
         [](PlayTable& t) { t.Hand(3, "9S 3S 4C").Trick(1, "AH 3H"); }, 3, "4C"},
        {"the partner leads the ace of spades: the king is top for the partnership",
         [](PlayTable& t) { t.Hand(3, "KS 4S 5H").Trick(1, "AS 2S"); }, 3, "KS"},
        {"a spade led, no spades, the partner not boss: throw the side ace",
         [](PlayTable& t) { t.Hand(3, "AD 5D KH 4H").Trick(1, "9S 3S"); }, 3, "AD"},
        {"a spade led, no spades and no card top for the partnership: the lowest",
         [](PlayTable& t) { t.Hand(3, "KD 5D KH 4H").Trick(1, "9S 3S"); }, 3, "4H"},
        {"a spade led, no spades, the partner boss: discard, keeping the ace",
         [](PlayTable& t) { t.Hand(3, "AD 5D KH 4H").Gone("AS KS QS JS TS").Trick(1, "9S 3S"); }, 3, "4H"},
        {"an ace that runs down to the partner's card is not top for the partnership",
         [](PlayTable& t) { t.Hand(3, "AD KD QD JD TD 2D").Trick(1, "9S 3S"); }, 3, "2D"},
        {"first trick, a club held: the lowest club on a heart lead, forced",
         [](PlayTable& t) { t.FirstTrick().Hand(3, "AS 8C 3C KH").Trick(1, "4H 5H"); }, 3, "3C", true},
        {"first trick without clubs, the partner's club ruffed: overruff",
         [](PlayTable& t) { t.FirstTrick().Hand(3, "9S 3S AH").Trick(1, "4C 5S"); }, 3, "9S"},
        {"first trick without clubs, the partner's spade winning: low",
         [](PlayTable& t) { t.FirstTrick().Hand(3, "9S 3S AH 7H").Trick(1, "KS 2S"); }, 3, "3S"},
        {"first trick without clubs, a side card winning: the lowest side card",
         [](PlayTable& t) { t.FirstTrick().Hand(3, "9S AH 7H 5D").Trick(1, "8H KH"); }, 3, "5D"},
    });
}

// Nobody plays after the fourth hand, so it knows who is winning and spends only what is needed:
// JH, not QH, over TH. Seat 2 is the partner, and when its card wins the seat plays low or
// discards, without ruffing. A spade lead gets the lowest spade even when AS could win.
TEST(ChooseFourthHand, Positions) {
    // Against a winning 9C, a hand with neither clubs nor spades plays QH because its rank is
    // above nine, although a heart cannot take the trick. Against a winning spade the same kind of
    // hand discards 4D and keeps AH.
    Check({
        {"the partner winning: follow low", [](PlayTable& t) { t.Hand(4, "AS KH 2H").Trick(1, "4H AH 3H"); },
         4, "2H"},
        {"the partner winning, void: discard, never ruff",
         [](PlayTable& t) { t.Hand(4, "5S 2S 7C").Trick(1, "4H AH 3H"); }, 4, "7C"},
        {"an opponent's ten winning: the lowest heart that beats it",
         [](PlayTable& t) { t.Hand(4, "5S QH JH 2H").Trick(1, "TH 5H 3H"); }, 4, "JH"},
        {"ruffed by an opponent: follow low",
         [](PlayTable& t) { t.Hand(4, "5S AH 5H").Trick(1, "KH 3H 2S"); }, 4, "5H"},
        {"ruffed by an opponent, void: overruff",
         [](PlayTable& t) { t.Hand(4, "9S 3S 4C").Trick(1, "KH 3H 5S"); }, 4, "9S"},
        {"ruffed by an opponent, void, no higher spade: discard",
         [](PlayTable& t) { t.Hand(4, "4S 3S 4C").Trick(1, "KH 3H 5S"); }, 4, "4C"},
        {"void, an opponent's heart winning: ruff low",
         [](PlayTable& t) { t.Hand(4, "9S 3S 4C").Trick(1, "KH 3H 5H"); }, 4, "3S"},
        {"a spade led: the lowest spade even holding the ace",
         [](PlayTable& t) { t.Hand(4, "AS 3S 4H").Trick(1, "TS 4S 2S"); }, 4, "3S"},
        {"void in clubs and spades: any side card of higher value than the winning nine",
         [](PlayTable& t) { t.Hand(4, "QH 7H 4D").Trick(1, "9C 5C 3C"); }, 4, "QH"},
        {"void in clubs and spades, nothing above the nine: discard",
         [](PlayTable& t) { t.Hand(4, "7H 4D").Trick(1, "9C 5C 3C"); }, 4, "4D"},
        {"a spade led, no spades, the opponent's spade winning: discard",
         [](PlayTable& t) { t.Hand(4, "AH 7H 4D").Trick(1, "2S 3S 4S"); }, 4, "4D"},
        {"first trick, a club held: the club, forced",
         [](PlayTable& t) { t.FirstTrick().Hand(4, "AS 9C 6C KH").Trick(1, "4H 5H 3H"); }, 4, "6C", true},
        {"first trick without clubs, the partner's club winning: the cheaper suit, table order on a tie",
         [](PlayTable& t) { t.FirstTrick().Hand(4, "AS 6D 5D KH 5H").Trick(1, "4C KC 2C"); }, 4, "5D"},
        {"first trick without clubs, an opponent's side card winning: the lowest side card",
         [](PlayTable& t) { t.FirstTrick().Hand(4, "AS KH 2H 7D").Trick(1, "QD 4D 5D"); }, 4, "2H"},
        {"first trick without clubs, an opponent's spade winning: the lowest spade above it",
         [](PlayTable& t) { t.FirstTrick().Hand(4, "AS 3S 7D").Trick(1, "4C 2C 5S"); }, 4, "AS"},
    });
}

// 4H and 4D tie, and the suit later in the table gives up its card: SHCD ends in D and gives 4D,
// SDCH ends in H and gives 4H. Seat 3 is set void in clubs so that seat 2, void as well, discards
// instead of ruffing with AS.
TEST(Choosers, SuitTableOrderDecidesTies) {
    // The same discard between two fours, with hearts before and after diamonds in the table.
    for (const char* order : {"SHCD", "SDCH"}) {
        SCOPED_TRACE(order);
        PlayTable t(order);
        t.Voids(2, "C", "", "").Hand(2, "AS KH 4H KD 4D").Trick(1, "9C");
        EXPECT_EQ(t.Choose(2), order[3] == 'D' ? "4D" : "4H");
    }
}

// All four choosers run on one position with three cards in the trick, though only the fourth fits
// it. What they return is dropped, since the test is only that the state still equals the copy
// taken before.
TEST(Choosers, ChangeNoGameState) {
    PlayTable t;
    t.SpadeHeavy(4).SpadesBroken().Hand(4, "AS KS QS JS TS 9S 2H").Trick(1, "4H 5H 3S");
    const TableState before = t.G();
    for (int position = 1; position <= 4; ++position)
        (void)ChooseForPosition(t.G(), 4, position);
    EXPECT_TRUE(t.G() == before);
}

}  // namespace
}  // namespace trickmere::tests
