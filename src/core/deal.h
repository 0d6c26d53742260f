// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shuffle, deal and hand order.

namespace trickmere {

struct Game;
struct GameContext;
struct TableState;
class Learner;

// Prepares the next hand: fresh tables, a deal in which every seat holds a spade, and the
// hands shown in interactive play.
void NewDeal(Game& game, GameContext& context);
// A fresh suit order and a deal in which every seat holds a spade, sorted: NewDeal without the
// names and the screen.
void DealHand(TableState& state, const Learner& learner);
// Clears every seat and deals 13 cards to each at random.
void DealCards(TableState& state);
// Draws each seat's suit order and runs the spade-strength test; false as soon as a seat
// holds no spade (deal again).
bool SortHands(TableState& state, const Learner& learner);

}  // namespace trickmere
