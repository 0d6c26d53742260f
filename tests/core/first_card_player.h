// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simplest player that keeps the rules of a trick: what the core's tests and the bare
// hand's benchmark seat at the table.

#include "core/game.h"
#include "core/seat_player.h"

namespace trickmere::tests {

// The card a seat plays here: its highest of the led suit, else the highest of its first suit
// in hand order.
inline Card FirstCardOf(const TableState& state, int seat) {
    const Player& p = state.Players[seat];
    if (state.LedSuit && (p.Hand & CardsOfSuit(*state.LedSuit)) != 0)
        return HighestInSuit(p.Hand & CardsOfSuit(*state.LedSuit));
    for (const Suit suit : p.SuitOrder)
        if ((p.Hand & CardsOfSuit(suit)) != 0)
            return HighestInSuit(p.Hand & CardsOfSuit(suit));
    return Card();
}

// Plays FirstCardOf; every seat bids BidEach.
class FirstCardPlayer : public SeatPlayer {
  public:
    int BidEach = 3;

    Choice ChooseCard(const Game& game, int seat, int) override { return Choice{FirstCardOf(game.State, seat)}; }
    int ChooseBid(const Game&, int, int) override { return BidEach; }
};

}  // namespace trickmere::tests
