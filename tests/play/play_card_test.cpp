// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a play: the card memory, the voids, only-spades and spades broken.

#include <gtest/gtest.h>

#include "core/game.h"
#include "play/play_card.h"
#include "play/play_table.h"

namespace trickmere::tests {
namespace {

TEST(PlayCard, MarksTheCardPlayedInHandAndDeck) {
    PlayTable t;
    t.Hand(2, "AS 9H 4D").Trick(1, "KH 9H");
    const Game& g = t.G();
    const Card& master = g.Deck[t.DeckCard("9H").DeckIndex];
    EXPECT_TRUE(master.Played);
    EXPECT_TRUE(master.InTrick);
    EXPECT_EQ(master.PlayedBy, 2);
    EXPECT_TRUE(g.Players[2].Hand[2].Played);
    EXPECT_FALSE(g.Players[2].Hand[1].Played);
}

TEST(PlayCard, FollowingSuitRemembersNothing) {
    PlayTable t;
    t.Hand(2, "AS 9H").Hand(3, "KS QH").Hand(4, "QS 2H").Trick(1, "5S AS KS QS");
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(t.G().Players[s].NextVoids, "");
        EXPECT_EQ(t.G().Players[s].PrevVoids, "");
        EXPECT_EQ(t.G().Players[s].PartnerVoids, "");
    }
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
    const Game& g = t.G();
    EXPECT_EQ(g.Players[4].PartnerVoids, "C");  // seat 2's partner
    EXPECT_EQ(g.Players[3].PrevVoids, "C");     // the seat after seat 2
    EXPECT_EQ(g.Players[1].NextVoids, "C");     // the seat before seat 2
    EXPECT_EQ(g.Players[2].NextVoids, "");
    t.Trick(1, "QC 8H");
    EXPECT_EQ(g.Players[1].NextVoids, "C");  // not repeated
    t.Trick(1, "QD 4D");                     // seat 2 follows diamonds: nothing new
    EXPECT_EQ(g.Players[1].NextVoids, "C");
    t.Trick(1, "KH AS");
    EXPECT_EQ(g.Players[1].NextVoids, "HC");  // the newest suit first
    EXPECT_EQ(g.Players[4].PartnerVoids, "HC");
}

TEST(PlayCard, AFirstTrickClubIsAVoidInTheLedSuit) {
    // Under the club rule a seat plays its club while it still holds the led suit.
    PlayTable t;
    t.FirstTrick().Hand(2, "AS 3C 9H");
    bool forced = false;
    t.Trick(1, "KH");
    const Card club = t.ChooseCard(2, forced);
    EXPECT_TRUE(forced);
    t.Trick(1, std::string("KH ") + std::string(club.Code.View()));
    EXPECT_EQ(t.G().Players[1].NextVoids, "H");
}

TEST(PlayCard, OnlySpadesFollowsTheLastCards) {
    PlayTable t;
    t.Hand(3, "AS 2S 9H");
    const Player& p = t.G().Players[3];
    EXPECT_FALSE(p.OnlySpades);
    t.Trick(1, "KH 5H 9H");
    EXPECT_TRUE(p.OnlySpades);
    EXPECT_TRUE(HasOnlySpades(t.G(), 3));
    t.Trick(1, "KS 5S AS");
    EXPECT_TRUE(p.OnlySpades);
    t.Trick(1, "QS 6S 2S");
    EXPECT_FALSE(p.OnlySpades);  // the hand is empty
    EXPECT_FALSE(HasOnlySpades(t.G(), 3));
}

TEST(PlayCard, ShowsTheCardOnlyInInteractivePlay) {
    PlayTable t;
    t.Hand(2, "AS 9H");
    t.Trick(1, "KH 9H");
    EXPECT_TRUE(t.View().Shown.empty());
    t.G().Interactive = true;
    t.G().TrickNumber = 5;
    t.Trick(1, "KD AS");
    EXPECT_EQ(t.View().Shown, (std::vector<std::string>{"KD by 1 in 5", "AS by 2 in 5"}));
}

}  // namespace
}  // namespace trickmere::tests
