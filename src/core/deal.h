// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shuffle, deal and hand order.

namespace trickmere {

struct Game;

// Prepares the next hand: fresh tables, a deal in which every seat holds a spade, the hands
// shown in interactive play, and the seat links and names restored.
void NewDeal(Game& game);
// Clears every seat and deals 13 cards to each at random.
void DealCards(Game& game);
// Sorts the four hands; false as soon as a seat holds no spade (deal again).
bool SortHands(Game& game);

}  // namespace trickmere
