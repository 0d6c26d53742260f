// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand played, weighed card by card against double-dummy play: what `trickmere-sim
// analyze` prints and what a review of the hand can show beside each card. A card's cost is
// the fall, at that card, in the tricks its side takes from there on with every seat playing
// its best; the sum of a side's costs less the other side's is its par less its tricks.

#include <span>
#include <vector>

#include "core/cards.h"
#include "core/table_state.h"
#include "solver/double_dummy.h"

namespace trickmere {

struct PlayedCard {
    int Seat = 0;
    Card Played;
};

struct CardCost {
    int Seat = 0;
    int Trick = 0;  // 1..13
    Card Played;
    int Cost = 0;
    // With better asked for and a cost above 0: a card the seat could have played instead
    // that kept its side's total (of several, the first by suit, spades, clubs, hearts, diamonds,
    // and within the suit the highest).
    Card Better;
    // With better asked for and a cost above 0: the card that then takes the trick the side
    // lost. Both cards are played on double dummy (each seat the lowest of its best cards) and
    // the tricks of the two lines compared in order: the first trick at which the other side
    // has taken more after the card played than after the better one, and the card that took it.
    Card TakenBy;
};

struct HandCosts {
    int Par = 0;  // team 1's tricks with every seat playing its best from the first card
    std::vector<CardCost> Cards;
};

// start: the table before the first card of the hand (any trick's start will do, with the
// tricks already taken counted), plays: the cards played from there, in order.
// betterFor: the seat whose costly cards get Better and TakenBy, 0 for every seat.
HandCosts CostsOfHand(DoubleDummy& solver, const TableState& start, std::span<const PlayedCard> plays,
                      bool better = false, int betterFor = 0);

}  // namespace trickmere
