// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shuffle, deal and hand order.

namespace trickmere {

struct TableState;
class Learner;

// A fresh suit order and a deal in which every seat holds a spade, sorted: the step function's
// NewDeal without the names and the screen.
void DealHand(TableState& state, const Learner& learner);
// Clears every seat and deals 13 cards to each at random.
void DealCards(TableState& state);
// Draws each seat's suit order and runs the spade-strength test; false as soon as a seat
// holds no spade (deal again).
bool SortHands(TableState& state, const Learner& learner);

}  // namespace trickmere
