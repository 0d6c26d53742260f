// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a play: the card leaves the hand, the voids, only-spades and spades broken.

#include <gtest/gtest.h>

#include "core/trick.h"
#include "play/play_table.h"

namespace trickmere::tests {
namespace {

std::string Voids(const TableState& state, int seat) {
    return state.Players[seat].ShownOut.Letters();
}

TEST(PlayCard, TheCardLeavesTheHandAndKeepsItsPlace) {
    PlayTable t;
    t.Hand(2, "AS 9H 4D").Trick(1, "KH 9H");
    const Player& p = t.G().Players[2];
    EXPECT_FALSE(Contains(p.Hand, CardOfCode("9H")));
    EXPECT_TRUE(Contains(p.Hand, CardOfCode("AS")));
    EXPECT_EQ(t.G().Trick[2], CardOfCode("9H"));
    EXPECT_EQ(HandPos(p, CardOfCode("4D")), 3) << "a played card keeps its place";
    EXPECT_EQ(t.G().Gone & CardsOfSuit(Suit::Hearts), 0u) << "not gone while the trick is in progress";
}

TEST(PlayCard, FollowingSuitRemembersNothing) {
    PlayTable t;
    t.Hand(2, "AS 9H").Hand(3, "KS QH").Hand(4, "QS 2H").Trick(1, "5S AS KS QS");
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Voids(t.G(), s), "");
    EXPECT_FALSE(t.G().SpadesBroken);
}

TEST(PlayCard, SpadesAreBrokenByARuffOnly) {
    PlayTable t;
    t.Hand(1, "AS KS").Trick(1, "AS");
    EXPECT_FALSE(t.G().SpadesBroken);  // a spade lead by a seat with only spades
    t.Trick(1, "9D 2S");
    EXPECT_TRUE(t.G().SpadesBroken);
}

TEST(PlayCard, AFailureToFollowIsRememberedByTheOtherThree) {
    PlayTable t;
    t.Hand(2, "AS 9H 8H 4D").Trick(1, "KC 9H");
    const TableState& g = t.G();
    EXPECT_EQ(PartnerVoids(g, 4).Letters(), "C");  // seat 2's partner
    EXPECT_EQ(PrevVoids(g, 3).Letters(), "C");     // the seat after seat 2
    EXPECT_EQ(NextVoids(g, 1).Letters(), "C");     // the seat before seat 2
    EXPECT_EQ(NextVoids(g, 2).Letters(), "");
    t.Trick(1, "QC 8H");
    EXPECT_EQ(NextVoids(g, 1).Letters(), "C");  // not repeated
    t.Trick(1, "QD 4D");                        // seat 2 follows diamonds: nothing new
    EXPECT_EQ(NextVoids(g, 1).Letters(), "C");
    t.Trick(1, "KH AS");
    EXPECT_EQ(NextVoids(g, 1).Letters(), "HC");  // the newest suit first
    EXPECT_EQ(PartnerVoids(g, 4).Letters(), "HC");
    t.Trick(1, "AC 7D");
    EXPECT_EQ(NextVoids(g, 1).Letters(), "CH") << "a suit shown out again moves to the front";
}

TEST(PlayCard, AFirstTrickClubIsAVoidInTheLedSuit) {
    // Under the club rule a seat plays its club while it still holds the led suit.
    PlayTable t;
    t.FirstTrick().Hand(2, "AS 3C 9H");
    t.Trick(1, "KH");
    const Choice club = t.ChooseCard(2);
    EXPECT_TRUE(club.Forced);
    t.Trick(1, "KH " + CodeOf(club.Card));
    EXPECT_EQ(NextVoids(t.G(), 1).Letters(), "H");
}

TEST(PlayCard, OnlySpadesFollowsTheLastCards) {
    PlayTable t;
    t.Hand(3, "AS 2S 9H");
    const Player& p = t.G().Players[3];
    EXPECT_FALSE(OnlySpades(p));
    t.Trick(1, "KH 5H 9H");
    EXPECT_TRUE(OnlySpades(p));
    t.Trick(1, "KS 5S AS");
    EXPECT_TRUE(OnlySpades(p));
    t.Trick(1, "QS 6S 2S");
    EXPECT_FALSE(OnlySpades(p));  // the hand is empty
}

}  // namespace
}  // namespace trickmere::tests
