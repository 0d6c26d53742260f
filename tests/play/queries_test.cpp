// SPDX-License-Identifier: GPL-3.0-or-later
// The queries, picks and suit-set helpers the choosers are built from.

#include <gtest/gtest.h>

#include "core/card_index.h"
#include "core/game.h"
#include "play/picks.h"
#include "play/play_table.h"
#include "play/queries.h"
#include "play/suit_sets.h"

namespace trickmere::tests {
namespace {

std::string CodeOf(const Card& card) {
    return std::string(card.Code.View());
}

TEST(SuitSets, UnionPutsTheNewLettersFirst) {
    EXPECT_EQ(SuitUnion("CH", "H"), "HC");
    EXPECT_EQ(SuitUnion("", "D"), "D");
    EXPECT_EQ(SuitUnion("DC", "C"), "CD");
    EXPECT_EQ(SuitUnion("HS", ""), "HS");
}

TEST(SuitSets, IntersectionKeepsTheFirstSetsOrder) {
    EXPECT_EQ(SuitIntersection("SHD", "H"), "H");
    EXPECT_EQ(SuitIntersection("CD", "H"), "");
    EXPECT_EQ(SuitIntersection("DHC", "CD"), "DC");
}

TEST(SuitSets, MaskCharsOverwritesTheFirstOccurrence) {
    EXPECT_EQ(MaskChars("SCHD", "S"), "_CHD");
    EXPECT_EQ(MaskChars("CHD", "S"), "CHD");
    EXPECT_EQ(MaskChars("SCSD", "S"), "_CSD");
    EXPECT_EQ(MaskChars("SCSD", "SS"), "_CSD");  // searched in the unmasked text both times
    EXPECT_EQ(MaskChars("SCHD", "DC"), "S_H_");
}

TEST(Queries, PlayableSuitsAndCanTrump) {
    PlayTable t;
    t.Hand(2, "AS 9H 4D").Trick(1, "KH");
    EXPECT_EQ(PlayableSuits(t.G(), 2), "H");
    EXPECT_FALSE(CanTrump(t.G(), 2));
    t.Trick(1, "KC");
    EXPECT_EQ(PlayableSuits(t.G(), 2), "SCHD");
    EXPECT_TRUE(CanTrump(t.G(), 2));
    t.Trick(1, "KS");
    EXPECT_EQ(PlayableSuits(t.G(), 2), "S");
    EXPECT_FALSE(CanTrump(t.G(), 2));  // never on a spade lead

    PlayTable lead("SDHC");
    lead.Hand(1, "AS 9H");
    EXPECT_EQ(PlayableSuits(lead.G(), 1), "SDHC");  // leading: every suit, in table order
}

TEST(Queries, HoldsSuitsSeesOnlyUnplayedCards) {
    PlayTable t;
    t.Hand(1, "AS -9C -4C KH");
    EXPECT_FALSE(HoldsSuits(t.G(), 1, "C"));
    EXPECT_TRUE(HoldsSuits(t.G(), 1, "H"));
    t.Hand(1, "AS 9C 4C KH");
    EXPECT_TRUE(HoldsSuits(t.G(), 1, "C"));
}

TEST(Queries, OpponentVoidsListsTheNextSeatFirst) {
    PlayTable t;
    t.Voids(1, "HC", "DH", "S");
    EXPECT_EQ(OpponentVoids(t.G(), 1), "HCD");
}

TEST(Queries, IsTopCard) {
    PlayTable t;
    t.Hand(2, "KH 5H").Trick(1, "AH");
    EXPECT_FALSE(IsTopCard(t.G(), t.DeckCard("KH")));  // the ace lies in this trick
    LeaveTrick(t.G(), t.DeckCard("AH").DeckIndex);     // the trick is over
    EXPECT_TRUE(IsTopCard(t.G(), t.DeckCard("KH")));
    EXPECT_FALSE(IsTopCard(t.G(), t.DeckCard("QH")));  // the king is still out
    EXPECT_TRUE(IsTopCard(t.G(), t.DeckCard("AD")));
}

TEST(Queries, IsTopForTeamForgivesThePartnersCards) {
    PlayTable t;
    t.Hand(3, "QH 5H").Gone("AH").Trick(1, "KH 3H");
    EXPECT_TRUE(IsTopForTeam(t.G(), 3, t.DeckCard("QH")));
    EXPECT_FALSE(IsTopCard(t.G(), t.DeckCard("QH")));
    EXPECT_FALSE(IsTopForTeam(t.G(), 4, t.DeckCard("QH")));  // seat 4's partner did not play the king
}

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
        EXPECT_EQ(RunsDownToPartner(t.G(), 3, t.DeckCard("AH")), c.expected);
    }
}

TEST(Queries, ChooseSuit) {
    PlayTable t("SHCD");
    t.Hand(1, "AS KH 4H KD 4D QC 9C 8C");
    EXPECT_EQ(ChooseSuit(t.G(), 1, "HD", false), "D");  // equal fours: later in the table
    EXPECT_EQ(ChooseSuit(t.G(), 1, "HC", false), "H");
    EXPECT_EQ(ChooseSuit(t.G(), 1, "", false), "D");    // empty means every side suit
    EXPECT_EQ(ChooseSuit(t.G(), 1, "S", false), "");    // spades never qualify while others are held
    EXPECT_EQ(ChooseSuit(t.G(), 1, "HCD", true), "D");  // the two-card suits compete

    PlayTable master;
    master.Hand(1, "AS AC KH QH JH 7D 6D");
    EXPECT_EQ(ChooseSuit(master.G(), 1, "CHD", true), "D");  // the lone master is passed over
    EXPECT_EQ(ChooseSuit(master.G(), 1, "C", true), "");

    PlayTable spades;
    spades.Hand(1, "KS 4S -2H");
    EXPECT_EQ(ChooseSuit(spades.G(), 1, "H", false), "S");  // only spades left: spades qualify
}

TEST(Picks, LowFromShortSuit) {
    bool found = false;
    PlayTable loneAce;
    loneAce.Hand(1, "2S AC KH 9H 8D");
    EXPECT_EQ(CodeOf(LowFromShortSuit(loneAce.G(), 1, "C", found)), "8D");
    EXPECT_TRUE(found);

    found = false;
    PlayTable mixed;
    mixed.Hand(1, "AS 2S 9H 7D");
    EXPECT_EQ(CodeOf(LowFromShortSuit(mixed.G(), 1, "S", found)), "7D");  // the lowest side card
    PlayTable onlySpades;
    onlySpades.Hand(1, "AS 7S 2S -9H");
    EXPECT_EQ(CodeOf(LowFromShortSuit(onlySpades.G(), 1, "S", found)), "2S");

    found = false;
    PlayTable none;
    none.Hand(1, "-AS");
    EXPECT_TRUE(LowFromShortSuit(none.G(), 1, "C", found).IsBlank());
    EXPECT_FALSE(found);
}

TEST(Picks, NeverClearFound) {
    PlayTable t;
    t.Hand(2, "AS 9H").Trick(1, "KD");
    Card out = t.DeckCard("2C");
    bool found = true;
    FirstTopCard(t.G(), 2, "D", out, found);
    LowestAbove(t.G(), 2, "D", out, found);
    std::string diamonds = "D";
    PlayLowest(t.G(), 2, diamonds, out, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeOf(out), "2C");
}

TEST(Picks, LowestAboveComparesValuesOnly) {
    PlayTable t;
    t.Hand(4, "KH TH 5H 3D").Trick(1, "9S");
    Card out;
    bool found = false;
    LowestAbove(t.G(), 4, "SCHD", out, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeOf(out), "TH");
}

TEST(Picks, PlayLowestNarrowsADiscardOnly) {
    PlayTable t;
    t.Hand(2, "AS KH 6H QD 5D").Trick(1, "9C");
    std::string suits = "SCHD";
    Card out;
    bool found = false;
    PlayLowest(t.G(), 2, suits, out, found);
    EXPECT_EQ(suits, "D");
    EXPECT_EQ(CodeOf(out), "5D");

    t.Trick(1, "9H");
    suits = "H";
    PlayLowest(t.G(), 2, suits, out, found);
    EXPECT_EQ(suits, "H");
    EXPECT_EQ(CodeOf(out), "6H");
}

TEST(Picks, EqualValuesGoToTheLaterCardInHandOrder) {
    PlayTable t;
    t.Hand(4, "AS 7H 4H 7D 4D").Trick(1, "2S");
    Card out;
    bool found = false;
    TopOrLowest(t.G(), 4, "HD", out, found);  // no master among them
    EXPECT_EQ(CodeOf(out), "4D");
    t.Hand(4, "AS 7D 4D 7H 4H");
    LowestAbove(t.G(), 4, "HD", out, found);
    EXPECT_EQ(CodeOf(out), "4H");
}

TEST(Picks, LeadTopSpadeWritesTheLogLine) {
    PlayTable t;
    t.Hand(2, "QS 9S 4H").Gone("AS KS");
    Card out;
    bool found = false;
    LeadTopSpade(t.G(), 2, out, found);
    EXPECT_EQ(CodeOf(out), "QS");
    EXPECT_EQ(t.View().Lines, std::vector<std::string>{"Player Two Queen is highest spade"});

    // The human's own name, however long, is written whole.
    const std::string name(200, 'x');
    t.G().Players[2].Name = name;
    LeadTopSpade(t.G(), 2, out, found);
    EXPECT_EQ(t.View().Lines.back(), name + " Queen is highest spade");
}

}  // namespace
}  // namespace trickmere::tests
