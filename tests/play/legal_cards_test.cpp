// SPDX-License-Identifier: GPL-3.0-or-later
// Why a card may not be played: the reason LegalCards leaves it out, as the board will say it.

#include <gtest/gtest.h>

#include "core/trick.h"
#include "play/legal_cards.h"
#include "play_table.h"

namespace trickmere::tests {
namespace {

struct RefusalCase {
    const char* name;
    const char* hand;   // seat 1's hand
    const char* trick;  // led by seat 4 before seat 1 plays; "" when seat 1 leads
    bool spadesBroken;
    bool firstTrickClubRule;
    const char* card;  // clicked
    CardRefusal why;
    Suit led;            // FollowSuit: the suit named
    const char* forced;  // LowestClubFirst: the card that must go
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, TheReasonIsTheRuleThatLeavesTheCardOut) {
    const RefusalCase& c = GetParam();
    PlayTable t;
    t.Hand(1, c.hand);
    if (c.firstTrickClubRule)
        t.FirstTrick(true);
    if (c.spadesBroken)
        t.SpadesBroken();
    if (*c.trick)
        t.Trick(4, c.trick);
    const int position = CardsInTrick(t.G()) + 1;
    const Choice suggestion = t.ChooseCard(1);
    const Refusal refusal = RefusalOf(t.G(), 1, position, suggestion, CardOfCode(c.card));
    EXPECT_EQ(refusal.Why, c.why);
    if (c.why == CardRefusal::FollowSuit) {
        EXPECT_EQ(refusal.Led, c.led);
    }
    if (c.why == CardRefusal::LowestClubFirst) {
        EXPECT_EQ(CodeOf(refusal.Forced), c.forced);
    }
    // Of the seat's cards, one the reason says nothing about is exactly one that may be played.
    if (Contains(t.G().Players[1].Hand, CardOfCode(c.card))) {
        const bool legal = Contains(LegalCards(t.G(), 1, position, suggestion), CardOfCode(c.card));
        EXPECT_EQ(legal, c.why == CardRefusal::None);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LegalCards, Refusals,
    testing::Values(RefusalCase{"FollowingTheLedSuitIsFine", "AS 5S KH 2H 9D", "QH", false, false, "2H",
                                CardRefusal::None, Suit::Hearts, ""},
                    RefusalCase{"AnotherSuitWhileHoldingTheLedOne", "AS 5S KH 2H 9D", "QH", false, false,
                                "9D", CardRefusal::FollowSuit, Suit::Hearts, ""},
                    RefusalCase{"ATrumpWhileHoldingTheLedSuit", "AS 5S KH 2H 9D", "QH", true, false, "AS",
                                CardRefusal::FollowSuit, Suit::Hearts, ""},
                    RefusalCase{"VoidInTheLedSuitAnyCardGoes", "AS 5S KH 2H", "QD", false, false, "AS",
                                CardRefusal::None, Suit::Diamonds, ""},
                    RefusalCase{"LeadingASpadeBeforeTheyAreBroken", "AS 5S KH 2H 9D", "", false, false, "5S",
                                CardRefusal::SpadesNotBroken, Suit::Spades, ""},
                    RefusalCase{"LeadingASpadeOnceBroken", "AS 5S KH 2H 9D", "", true, false, "5S",
                                CardRefusal::None, Suit::Spades, ""},
                    RefusalCase{"LeadingFromNothingButSpades", "AS 5S", "", false, false, "AS",
                                CardRefusal::None, Suit::Spades, ""},
                    // Under the club rule a club answers whatever was led: following the led suit is no
                    // reason then, the club is.
                    RefusalCase{"TheFirstTrickTakesTheLowestClub", "AS KH 2H 9C 4C", "QH", false, true, "KH",
                                CardRefusal::LowestClubFirst, Suit::Spades, "4C"},
                    RefusalCase{"AHigherClubOnTheFirstTrick", "AS KH 2H 9C 4C", "QH", false, true, "9C",
                                CardRefusal::LowestClubFirst, Suit::Spades, "4C"},
                    RefusalCase{"TheLowestClubItself", "AS KH 2H 9C 4C", "QH", false, true, "4C",
                                CardRefusal::None, Suit::Spades, ""},
                    RefusalCase{"ACardNotInTheHandIsNoneOfItsBusiness", "AS 5S KH 2H 9D", "QH", false, false,
                                "3C", CardRefusal::None, Suit::Spades, ""}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trickmere::tests
