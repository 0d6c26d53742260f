// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the layers above the core bring to a game: how a computer seat chooses its card, how a
// play is recorded in the memory the choosers read, and what is learned from each trick.
// The trick loop calls these at the places the rules fix; the core itself knows no strategy.

#include "core/cards.h"

namespace trickmere {

struct Game;

class Intelligence {
  public:
    virtual ~Intelligence() = default;

    // The card seat plays at position 1..4 of the trick (lead, second, third, fourth hand).
    // Sets forced only when an option rule fixed the choice; never clears it.
    virtual Card ChooseCard(Game&, int seat, int position, bool& forced) = 0;
    // Records a played card in the play memory (and shows it through the view).
    virtual void PlayCard(Game&, int seat, const Card& card) = 0;
    // The spade-strength test, run for each seat as its hand is sorted.
    virtual bool CheckSpadeHeavy(const Game&, int seat) = 0;
    // Every seat's bid; asks the human through the view in interactive play.
    virtual void CollectBids(Game&) = 0;
    // Learns from the finished trick in Game::Trick.
    virtual void UpdateWinRates(Game&) = 0;
    // A hand has been played out (a chance to save what was learned).
    virtual void HandCompleted(Game&) {}
};

// A stand-in that plays each seat's first legal card, bids nothing and learns nothing: enough
// to drive the game loop in the core's own tests.
class StandInIntelligence : public Intelligence {
  public:
    Card ChooseCard(Game&, int seat, int position, bool& forced) override;
    void PlayCard(Game&, int seat, const Card& card) override;
    bool CheckSpadeHeavy(const Game&, int) override { return false; }
    void CollectBids(Game&) override {}
    void UpdateWinRates(Game&) override;
};

}  // namespace trickmere
