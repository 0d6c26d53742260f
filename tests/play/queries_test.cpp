// SPDX-License-Identifier: GPL-3.0-or-later
// The queries and picks the choosers are built from.

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/learner.h"
#include "core/step.h"
#include "play/computer_player.h"
#include "play/picks.h"
#include "play/play_table.h"
#include "play/queries.h"

namespace trickmere::tests {
namespace {

// Checks the queries and picks one at a time on small positions, with the expected card or suit
// worked out by hand. Seat makes a SeatHand from the table as it stands, so each check asks for a
// new one once the position has changed. Several picks report through an output card and a found
// flag that the caller sets up beforehand. The last test goes further and runs Advance, to see
// which events a lead writes.
std::string Letter(std::optional<Suit> suit) {
    return suit ? std::string(1, LetterOf(*suit)) : std::string();
}

TEST(Queries, PlayableSuitsAndCanTrump) {
    PlayTable t;
    t.Hand(2, "AS 9H 4D").Trick(1, "KH");
    EXPECT_EQ(PlayableSuits(t.Seat(2)), Suits("H"));
    EXPECT_FALSE(CanTrump(t.Seat(2)));
    // The new trick replaces the heart lead while seat 2 keeps its hand. It has no club, so any
    // suit may go and AS can ruff.
    t.Trick(1, "KC");
    EXPECT_EQ(PlayableSuits(t.Seat(2)), kAllSuits);
    EXPECT_TRUE(CanTrump(t.Seat(2)));
    t.Trick(1, "KS");
    EXPECT_EQ(PlayableSuits(t.Seat(2)), Suits("S"));
    EXPECT_FALSE(CanTrump(t.Seat(2)));  // never on a spade lead

    PlayTable lead("SDHC");
    lead.Hand(1, "AS 9H");
    EXPECT_EQ(PlayableSuits(lead.Seat(1)), kAllSuits);  // leading: every suit
}

TEST(Queries, HoldsClubSeesOnlyUnplayedCards) {
    PlayTable t;
    t.Hand(1, "AS -9C -4C KH");
    EXPECT_FALSE(HoldsClub(t.Seat(1)));
    // 9C and 4C are still in Gone from the first hand, so a true here shows that the hand itself
    // is read.
    t.Hand(1, "AS 9C 4C KH");
    EXPECT_TRUE(HoldsClub(t.Seat(1)));
}

TEST(Queries, OpponentVoidsJoinBothOpponents) {
    PlayTable t;
    t.Voids(1, "HC", "DH", "S");
    EXPECT_EQ(OpponentVoids(t.Seat(1)), Suits("HCD"));
}

TEST(Queries, IsTopCard) {
    PlayTable t;
    t.Hand(2, "KH 5H").Trick(1, "AH");
    EXPECT_FALSE(IsTopCard(t.G(), CardOfCode("KH")));  // the ace lies in this trick
    t.EndTrick();                                      // the trick is over
    EXPECT_TRUE(IsTopCard(t.G(), CardOfCode("KH")));
    EXPECT_FALSE(IsTopCard(t.G(), CardOfCode("QH")));  // the king is still out
    EXPECT_TRUE(IsTopCard(t.G(), CardOfCode("AD")));
}

TEST(Queries, IsTopForTeamForgivesThePartnersCards) {
    PlayTable t;
    // Above QH are the ace, gone, and the king, which seat 3's partner has just played. Seat 4's
    // partner is seat 2, who played 3H, so for seat 4 the king still stands in the way.
    t.Hand(3, "QH 5H").Gone("AH").Trick(1, "KH 3H");
    EXPECT_TRUE(IsTopForTeam(t.Seat(3), CardOfCode("QH")));
    EXPECT_FALSE(IsTopCard(t.G(), CardOfCode("QH")));
    EXPECT_FALSE(IsTopForTeam(t.Seat(4), CardOfCode("QH")));  // seat 4's partner did not play the king
}

// The run goes from the ace down to just above the partner's card, and that card's value counts,
// not its suit: against 9S the hearts A K Q J T are enough. With AH JH against QH the king is
// missing.
TEST(Queries, RunsDownToPartner) {
    struct Case {
        const char* what;
        const char* hand;
        const char* partnersCard;  // "" when the partner has not played
        bool expected;
    } cases[] = {
        {"the partner played an ace of another suit", "AH 5H", "AD", true},
        {"ace and king held, the partner's queen", "AH KH 3H", "QH", true},
        {"ace and jack held, the partner's queen", "AH JH 3H", "QH", false},
        {"ace, king, queen, jack and ten held, the partner's nine of spades", "AH KH QH JH TH", "9S", true},
        {"the partner has not played, a short suit", "AH KH QH", "", false},
        {"the partner has not played, the whole suit held", "AH KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H", "",
         true},
        {"no card of the suit held", "AD", "QH", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable t;
        t.Hand(3, c.hand);
        if (*c.partnersCard)
            t.Trick(1, c.partnersCard);
        EXPECT_EQ(RunsDownToPartner(t.Seat(3), CardOfCode("AH")), c.expected);
    }
}

TEST(Queries, ChooseSuit) {
    PlayTable t("SHCD");
    // Without the flag the lowest card decides: hearts at 4 come before clubs at 8. With it the
    // length does, two hearts or diamonds before three clubs.
    t.Hand(1, "AS KH 4H KD 4D QC 9C 8C");
    EXPECT_EQ(Letter(ChooseSuit(t.Seat(1), Suits("HD"), false)), "D");  // equal fours: later in the table
    EXPECT_EQ(Letter(ChooseSuit(t.Seat(1), Suits("HC"), false)), "H");
    EXPECT_EQ(Letter(ChooseSuit(t.Seat(1), Suits(""), false)), "D");  // empty means every side suit
    EXPECT_EQ(Letter(ChooseSuit(t.Seat(1), Suits("S"), false)),
              "");  // spades never qualify while others are held
    EXPECT_EQ(Letter(ChooseSuit(t.Seat(1), Suits("HCD"), true)), "D");  // the two-card suits compete

    PlayTable master;
    // Clubs are the shortest side suit, but their one card is the ace. Diamonds, with two cards,
    // then come before the three hearts; with clubs alone on offer nothing is left.
    master.Hand(1, "AS AC KH QH JH 7D 6D");
    EXPECT_EQ(Letter(ChooseSuit(master.Seat(1), Suits("CHD"), true)), "D");  // the lone master is passed over
    EXPECT_EQ(Letter(ChooseSuit(master.Seat(1), Suits("C"), true)), "");

    PlayTable spades;
    spades.Hand(1, "KS 4S -2H");
    EXPECT_EQ(Letter(ChooseSuit(spades.Seat(1), Suits("H"), false)),
              "S");  // only spades left: spades qualify
}

TEST(Picks, LowFromShortSuit) {
    bool found = false;
    PlayTable loneAce;
    // The only club is the ace, so the pick falls back to the lowest side card, 8D; 2S is lower
    // but a spade.
    loneAce.Hand(1, "2S AC KH 9H 8D");
    EXPECT_EQ(CodeOf(LowFromShortSuit(loneAce.Seat(1), Suits("C"), found)), "8D");
    EXPECT_TRUE(found);

    found = false;
    PlayTable mixed;
    mixed.Hand(1, "AS 2S 9H 7D");
    EXPECT_EQ(CodeOf(LowFromShortSuit(mixed.Seat(1), Suits("S"), found)), "7D");  // the lowest side card
    PlayTable onlySpades;
    onlySpades.Hand(1, "AS 7S 2S -9H");
    EXPECT_EQ(CodeOf(LowFromShortSuit(onlySpades.Seat(1), Suits("S"), found)), "2S");

    found = false;
    PlayTable none;
    none.Hand(1, "-AS");
    EXPECT_TRUE(LowFromShortSuit(none.Seat(1), Suits("C"), found).IsBlank());
    EXPECT_FALSE(found);
}

TEST(Picks, NeverClearFound) {
    PlayTable t;
    t.Hand(2, "AS 9H").Trick(1, "KD");
    // Stands for an earlier pick's result. Seat 2 has no diamond, so three misses in a row must
    // leave both the card and the flag as they are.
    Card out = CardOfCode("2C");
    bool found = true;
    FirstTopCard(t.Seat(2), Suits("D"), out, found);
    LowestAbove(t.Seat(2), Suits("D"), out, found);
    SuitSet diamonds = Suits("D");
    PlayLowest(t.Seat(2), diamonds, out, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeOf(out), "2C");
}

TEST(Picks, LowestAboveComparesValuesOnly) {
    PlayTable t;
    // TH cannot beat a spade, yet ten is the lowest value over nine in the hand, and that is all
    // that is compared.
    t.Hand(4, "KH TH 5H 3D").Trick(1, "9S");
    Card out;
    bool found = false;
    LowestAbove(t.Seat(4), kAllSuits, out, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeOf(out), "TH");
}

TEST(Picks, PlayLowestNarrowsADiscardOnly) {
    PlayTable t;
    // There is no club to follow with: 5D is the lowest card, and the set shrinks to its suit. On
    // the heart lead below the seat follows, and the set stays as given.
    t.Hand(2, "AS KH 6H QD 5D").Trick(1, "9C");
    SuitSet suits = kAllSuits;
    Card out;
    bool found = false;
    PlayLowest(t.Seat(2), suits, out, found);
    EXPECT_EQ(suits, Suits("D"));
    EXPECT_EQ(CodeOf(out), "5D");

    t.Trick(1, "9H");
    suits = Suits("H");
    PlayLowest(t.Seat(2), suits, out, found);
    EXPECT_EQ(suits, Suits("H"));
    EXPECT_EQ(CodeOf(out), "6H");
}

TEST(Picks, EqualValuesGoToTheLaterCardInHandOrder) {
    PlayTable t;
    t.Hand(4, "AS 7H 4H 7D 4D").Trick(1, "2S");
    Card out;
    bool found = false;
    TopOrLowest(t.Seat(4), Suits("HD"), out, found);  // no master among them
    EXPECT_EQ(CodeOf(out), "4D");
    // The same cards with the red suits swapped. Now 4H comes later, so it is the hand's order
    // that settles a tie, not the suit table's.
    t.Hand(4, "AS 7D 4D 7H 4H");
    LowestAbove(t.Seat(4), Suits("HD"), out, found);
    EXPECT_EQ(CodeOf(out), "4H");
}

TEST(Picks, LeadTopSpadeTellsTheLogOfATopSpade) {
    PlayTable t;
    t.Hand(2, "QS 9S 4H").Gone("AS KS");
    Card out;
    bool found = false;
    EXPECT_TRUE(LeadTopSpade(t.Seat(2), out, found));
    EXPECT_EQ(CodeOf(out), "QS");

    PlayTable low;
    low.Hand(2, "QS 9S 4H").Gone("AS");
    EXPECT_FALSE(LeadTopSpade(low.Seat(2), out, found));
    EXPECT_EQ(CodeOf(out), "9S");
}

// The top spade a spade-heavy hand leads is noted once, with its seat and card, for the log
// to word with the seat's name: from a computer's choice as it is played, from the user's
// suggestion as it is made.
TEST(Picks, ATopSpadeLeadIsNotedOnceWithItsSeatAndCard) {
    // Seat 2 is the computer's and seat 1 the user's; each must give a single note.
    for (const int seat : {2, 1}) {
        SCOPED_TRACE(seat);
        PlayTable t;
        t.SpadeHeavy(seat).SpadesBroken().Hand(seat, "QS 9S 8S 7S 6S 5S 4H").Gone("AS KS").Trick(seat, "");
        const Choice choice = t.ChooseCard(seat);
        EXPECT_EQ(CodeOf(choice.Card), "QS");
        EXPECT_TRUE(choice.TopSpadeLed);

        Game& game = t.WholeGame();
        game.State.Interactive = game.State.Options.HumanPlays = true;
        // Advance goes on from game.Step, so it is set by hand to the wait for this seat's lead.
        game.Step.At = Stage::Card;
        game.Step.Due = SetUp::None;
        game.Step.Seat = std::uint8_t(seat);
        game.Step.Position = 1;
        NoLearning learning;
        RuleListSuggestions rules;
        EventList events;
        StepContext context{learning, &rules, nullptr, &events};
        // Gathered over all the steps, because events is cleared after each; a second note from
        // the repeated Ask would show up here.
        std::vector<GameEvent> notes;
        const auto step = [&](const Input& input) {
            const Awaiting a = Advance(game, input, context);
            for (const GameEvent& e : events.Events)
                if (e.Kind == EventKind::TopSpadeLed)
                    notes.push_back(e);
            events.Clear();
            return a;
        };
        // The wait asked again, as a loaded game does, and answered.
        const Awaiting a = step(Input::Ask());
        EXPECT_EQ(a.Human, seat == 1);
        step(Input::Ask());
        // The whole choice goes back, not just its card, so TopSpadeLed goes with it.
        step(Input::CardOf(choice));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].Seat, seat);
        EXPECT_EQ(CodeOf(notes[0].Card), "QS");
    }
}

}  // namespace
}  // namespace trickmere::tests
