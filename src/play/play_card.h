// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carrying out a play: shown on the table, marked in the hand and the deck, and remembered
// (voids, only spades left, spades broken) for the choosers.

#include <string_view>

#include "core/cards.h"

namespace trickmere {

struct Game;

void PlayCard(Game& game, int seat, const Card& card, std::string_view ledSuit, int trickNumber);
bool HasOnlySpades(const Game& game, int seat);

}  // namespace trickmere
