// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A trick, step by step on the table's state: what the game loop does around each card, and
// what a simulation of the rest of a hand does without a screen.

#include "core/cards.h"
#include "core/table_state.h"

namespace trickmere {

// The trick-winner rule: does card beat the card winning so far? A card of the led suit beats
// a lower one of that suit; a spade beats any card of another suit and a lower spade; any
// other card never wins.
bool BeatsWinning(Suit ledSuit, Card card, Card winning);

// The four places of the trick emptied, no suit led.
void StartTrick(TableState& state);
// The cards played to the trick in progress so far, 0..4.
int CardsInTrick(const TableState& state);
// The cards played this hand, in earlier tricks and the one in progress. Not the cards on the
// table: the last trick of the hand before lies there until this hand's first card.
CardSet PlayedThisHand(const TableState& state);
// The seat due to play the next card of the trick in progress.
int SeatToPlay(const TableState& state);
// The trick on the table has been taken: its four cards are gone.
bool TrickTaken(const TableState& state);

// Plays seat's card to the trick: it leaves the hand, takes its place in the trick, the turn
// passes on, the winner so far is decided, and a seat that fails to follow suit is remembered as void in the
// led suit (breaking spades when it ruffs). The one place a played card is recorded.
void PlayCard(TableState& state, int seat, Card card);

// After the fourth card: the winner takes the trick and leads the next, and the trick's cards
// are gone. Returns the winner.
int FinishTrick(TableState& state);

}  // namespace trickmere
