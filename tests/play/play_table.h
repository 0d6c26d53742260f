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
#include "core/game_view.h"
#include "core/intelligence.h"

namespace trickmere::tests {

// Remembers what the choosers write to the information log.
class LogView : public SilentView {
  public:
    void LogInfo(std::string_view text) override { Lines.emplace_back(text); }
    void ShowPlayedCard(int seat, const Card& card, int trickNumber) override {
        Shown.push_back(std::string(card.Code.View()) + " by " + std::to_string(seat) + " in " +
                        std::to_string(trickNumber));
    }
    std::vector<std::string> Lines;
    std::vector<std::string> Shown;
};

class PlayTable {
  public:
    // suitOrder: the four suit letters in suit-table order, spades first.
    explicit PlayTable(std::string_view suitOrder = "SCHD");
    PlayTable(const PlayTable&) = delete;
    PlayTable& operator=(const PlayTable&) = delete;

    // seat's hand in sorted order ("AS 5S KH 2H"); a card written "-QH" was held and played in
    // an earlier trick. Positions after the given cards count as played.
    PlayTable& Hand(int seat, std::string_view cards);
    // Cards played in earlier tricks by seats whose hands the case does not give.
    PlayTable& Gone(std::string_view cards);
    // The trick in progress, led by leader, each card played as the trick loop plays it (a card
    // from the seat's hand when the case gave that hand).
    PlayTable& Trick(int leader, std::string_view cards);
    // The suits seat has seen its next seat, previous seat and partner fail to follow.
    PlayTable& Voids(int seat, std::string_view next, std::string_view prev, std::string_view partner);
    // Trick 1 of the hand, with the lowest-club-first option as given.
    PlayTable& FirstTrick(bool lowestClubFirst = true);
    PlayTable& SpadeHeavy(int seat);
    PlayTable& SpadesBroken();

    // The code of the card seat's chooser picks for its place in the trick in progress.
    std::string Choose(int seat);
    std::string Choose(int seat, bool& forced);
    // The chosen card itself.
    Card ChooseCard(int seat, bool& forced);

    // The deck's copy of a card by code ("KH").
    const Card& DeckCard(std::string_view code) const;

    Game& G() { return game_; }
    LogView& View() { return view_; }

  private:
    int OwnerOf(std::string_view code) const;

    LogView view_;
    StandInIntelligence ai_;
    Game game_;
    int trickCards_ = 0;
};

}  // namespace trickmere::tests
