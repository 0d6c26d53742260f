// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something that follows a game from outside: a record of the plays, a save now and then, a
// run that stops after so many hands. It sees the game's events and changes nothing itself.

#include "core/cards.h"

namespace trickmere {

struct Game;

class GameObserver {
  public:
    // The events an observer follows, a set of these bits. A list of observers tells each one
    // only what it follows: the cards of a hand of training, tens of millions in a long run,
    // then cost nothing to an observer that keeps none of them.
    enum Follows : unsigned {
        kHandDealt = 1u << 0,
        kBidMade = 1u << 1,
        kTrickStarting = 1u << 2,
        kCardPlayed = 1u << 3,
        kTrickWon = 1u << 4,
        kHandCompleted = 1u << 5,
        kHandScored = 1u << 6,
        kEverything = (1u << 7) - 1,
        // The cards of the hands played at the table only, not of training's: a training run
        // plays millions of hands no one sees, and what a record keeps of a card it never keeps
        // of theirs.
        kCardPlayedAtTable = 1u << 7,
    };

    virtual ~GameObserver() = default;

    // What this observer follows; an observer telling nothing hears every event.
    virtual unsigned Followed() const { return kEverything; }

    // A hand has been dealt and sorted, with the learned rates of this moment.
    virtual void HandDealt(const Game&) {}
    // A seat has bid: ratedBid is what its hand's rates add up to (the user's suggestion).
    virtual void BidMade(const Game&, int /*seat*/, int /*ratedBid*/, int /*bid*/) {}
    // A trick is about to begin, with its game's or hand's set-up first when one is due: the
    // bidding has not started, so a game kept from here bids again exactly as it would have.
    virtual void TrickStarting(const Game&) {}
    // A card has been played to the trick.
    virtual void CardPlayed(const Game&, int /*seat*/, Card) {}
    // The trick's fourth card is down: winner has taken it and the rates have learned from it.
    virtual void TrickWon(const Game&, int /*winner*/) {}
    // A hand has been played out. False asks the game to end after this hand.
    virtual bool HandCompleted(const Game&) { return true; }
    // An interactive hand has been scored (TableState::TeamScores hold its bids, tricks and
    // totals; the next hand is already dealt). gameOver: the game-end test ended the game, so
    // the totals are final.
    virtual void HandScored(const Game&, bool /*gameOver*/) {}
};

}  // namespace trickmere
