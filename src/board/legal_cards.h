// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of seat 1's hand positions may be played now: the one rule the board asks about the
// user's cards. The enabled images, the veils over the others and the keys all come from it.

#include <bitset>

#include "core/cards.h"

namespace trickmere {

struct Game;

// Position k (1 to 13) is set when card k may be played. Cards already played keep their
// suit's answer: their images are hidden, so the answer makes no difference there.
using HandPositions = std::bitset<14>;

// The suggestion alone when it is forced; otherwise the cards of the led suit when seat 1 holds
// any, else every suit, less the spades for a leader who may not open them yet.
HandPositions LegalCards(const Game& game, const Card& suggestion, bool isLead, bool forced);

}  // namespace trickmere
