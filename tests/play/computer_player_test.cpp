// SPDX-License-Identifier: GPL-3.0-or-later
// The rule lists as the step function's suggestion for the user: the user's card is awaited
// with the choice the computer would make and the cards the user may play, and any other card
// is refused.

#include "play/computer_player.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/learner.h"
#include "core/step.h"
#include "core/trick.h"
#include "play/play_table.h"

namespace trickmere::tests {
namespace {

// Codes are two characters with one space between, so each starts three after the last: "KH 4H" is
// read at 0 and 3. An empty string gives the empty set.
CardSet CardsOf(std::string_view codes) {
    CardSet set = 0;
    for (std::size_t at = 0; at < codes.size(); at += 3)
        set |= SetOf(CardOfCode(codes.substr(at, 2)));
    return set;
}

TEST(RuleListSuggestions, TheUsersCardComesWithTheComputersChoiceAndOnlyTheCardsItMayPlay) {
    struct Case {
        const char* what;
        std::function<void(PlayTable&)> setUp;
        const char* legal;
        const char* refused;  // cards seat 1 holds that it may not play
    };
    const Case cases[] = {
        {"the club rule: the lowest club alone",
         [](PlayTable& t) { t.FirstTrick().Hand(1, "AS 5S KC 9C 2C AH 3D").Trick(1, ""); }, "2C", "KC 9C AH"},
        {"the led suit while it is held", [](PlayTable& t) { t.Hand(1, "AS 5S KH 4H 9C").Trick(4, "QH"); },
         "KH 4H", "AS 9C"},
        {"void in the led suit: any card", [](PlayTable& t) { t.Hand(1, "AS 5S 9C 3D").Trick(3, "QH 2H"); },
         "AS 5S 9C 3D", ""},
        {"a lead before spades are broken: no spade", [](PlayTable& t) { t.Hand(1, "AS 5S 9C 3D").Trick(1, ""); },
         "9C 3D", "AS 5S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable t;
        c.setUp(t);
        Game& game = t.WholeGame();
        // The position is one more than the cards already down. Each setup picks the leader so
        // that seat 1 is next: two cards led by seat 3 make seat 1 third to play.
        const int position = CardsInTrick(game.State) + 1;
        ASSERT_EQ(SeatToPlay(game.State), 1);
        game.State.Interactive = game.State.Options.HumanPlays = true;
        // Starts the game right at seat 1's card, so no deal or bidding has to be stepped through
        // first.
        game.Step = StepPosition{Stage::Card, SetUp::None, 1, std::uint8_t(position)};
        NoLearning learning;
        RuleListSuggestions rules;
        StepContext context{learning, &rules};

        // Asking plays nothing; it only reports what the game is waiting for.
        const Awaiting a = Advance(game, Input::Ask(), context);
        ASSERT_EQ(a.What, Awaiting::Kind::Card);
        EXPECT_TRUE(a.Human);
        EXPECT_EQ(a.Suggestion, ChooseForPosition(game.State, 1, position));
        EXPECT_EQ(a.Legal, CardsOf(c.legal));
        EXPECT_TRUE(Contains(a.Legal, a.Suggestion.Card));

        const Game before = game;
        // A refused card must leave the whole game as it was and return the same answer as before,
        // so the user can simply try again.
        for (const CardSet refused = CardsOf(c.refused); const Card card : HandInOrder(game.State.Players[1])) {
            if (card.IsBlank() || !Contains(refused, card))
                continue;
            SCOPED_TRACE(CodeOf(card));
            EXPECT_EQ(Advance(game, Input::CardOf(card), context), a);
            EXPECT_TRUE(game == before);
        }
        // Takes the legal card with the lowest id, which need not be the suggested one.
        // ShouldHavePlayed must hold the suggestion even when another card was played.
        const Card chosen = Card::FromId(std::countr_zero(a.Legal));
        Advance(game, Input::CardOf(chosen), context);
        EXPECT_FALSE(Contains(game.State.Players[1].Hand, chosen));
        EXPECT_EQ(game.ShouldHavePlayed, a.Suggestion.Card) << "the suggestion, shown beside the card played";
    }
}

}  // namespace
}  // namespace trickmere::tests
