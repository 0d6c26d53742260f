// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand played on to its end with the computer's rule-list choosers at every seat: the
// trick loop without anything shown, asked for or learned.

#include "core/cards.h"

namespace trickmere {

struct Game;

// Plays card for seat at position 1..4 of the trick in progress, as the trick loop does.
void PlayInTrick(Game& table, int seat, const Card& card, int position);

// Plays the hand on from seat's turn at position 1..4 (the cards before it are in the
// trick; position 5 when the trick is complete) until the thirteenth trick is taken.
void PlayOutFrom(Game& table, int seat, int position);

// Plays a whole hand from its first lead.
void PlayOutHand(Game& table);

}  // namespace trickmere
