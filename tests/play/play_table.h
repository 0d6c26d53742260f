// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small builder for card-play positions: a seat's hand, the cards gone in earlier tricks and
// the trick in progress, so that each test case is a line or two.
//
//   PlayTable t;                          // suits in the order S C H D, trick 2
//   t.Hand(3, "AH 5H 2S").Trick(1, "KH 3H");
//   EXPECT_EQ(t.Choose(3), "AH");         // seat 3 plays third

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "play/choosers.h"
#include "play/queries.h"

namespace trickmere::tests {

// The suits named by letters ("HD").
inline SuitSet Suits(std::string_view letters) {
    return SuitsOfLetters(letters);
}
// The code of a card, "" for a blank one.
inline std::string CodeOf(Card card) {
    return card.IsBlank() ? std::string() : std::string(card.Code().View());
}

class PlayTable {
  public:
    // suitOrder: the four suit letters in suit-table order, spades first.
    explicit PlayTable(std::string_view suitOrder = "SCHD");

    // seat's hand in sorted order ("AS 5S KH 2H"); a card written "-QH" was held and played in
    // an earlier trick.
    PlayTable& Hand(int seat, std::string_view cards);
    // Cards played in earlier tricks (by whichever seat held them).
    PlayTable& Gone(std::string_view cards);
    // The trick in progress, led by leader, each card played as the step function plays it (a
    // card a seat's hand does not hold is given to it first).
    PlayTable& Trick(int leader, std::string_view cards);
    // The suits seat has seen its next seat, previous seat and partner fail to follow, newest
    // first.
    PlayTable& Voids(int seat, std::string_view next, std::string_view prev, std::string_view partner);
    // Trick 1 of the hand, with the lowest-club-first option as given.
    PlayTable& FirstTrick(bool lowestClubFirst = true);
    PlayTable& SpadeHeavy(int seat);
    PlayTable& SpadesBroken();
    // The trick in progress is over: its cards are gone.
    PlayTable& EndTrick();

    // The code of the card seat's chooser picks for its place in the trick in progress.
    std::string Choose(int seat);
    // The choice itself, with what the table does with it.
    Choice ChooseCard(int seat);

    SeatHand Seat(int seat) const { return SeatHand(game_.State, seat); }
    TableState& G() { return game_.State; }
    Game& WholeGame() { return game_; }

  private:
    Game game_{Random(1)};
};

}  // namespace trickmere::tests
