// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picks: each chooses one card of a seat's hand under a rule. A pick that finds a card sets
// out to it and sets found; one that finds nothing leaves both untouched and never clears
// found, so a chooser can run its rules in order and stop at the first that finds a card.
//
// "Lowest" compares rank values only, and a card not higher than the best so far replaces it,
// so of two equal values the later card in hand order is taken.

#include "core/cards.h"
#include "play/queries.h"

namespace trickmere {

// ---------------------------------------------------------------------------------------
// Leading
// ---------------------------------------------------------------------------------------

// The lowest card of the shortest of suits (a suit whose lowest card is a master does not
// count as short), else the lowest card of the seat's scan range. Returns the card (blank when
// nothing was taken) instead of filling an out card.
Card LowFromShortSuit(const SeatHand& hand, SuitSet suits, bool& found);

// The first trick under lowest-club-first: every position's first rule.
bool ClubRuleApplies(const TableState& state);
// The seat holds a club, which that rule then makes it play.
bool HoldsClub(const SeatHand& hand);
// A top card of one of suits: of several, the one in the suit where the seat's lowest card
// is lowest.
void LeadTopCard(const SeatHand& hand, SuitSet suits, Card& out, bool& found);
// From the suits not in unsafe: a top card if any, else a low card, choosing the suit as
// LeadTopCard does.
void LeadFromSafeSuits(const SeatHand& hand, SuitSet unsafe, Card& out, bool& found);
// The first top spade, else the lowest spade. True when it took the top spade, which the
// information log notes.
bool LeadTopSpade(const SeatHand& hand, Card& out, bool& found);

// ---------------------------------------------------------------------------------------
// Following
// ---------------------------------------------------------------------------------------
// These scan the whole hand when suits is the spade suit alone or only spades are left, and
// the side suits only otherwise.

// The first top card of suits in hand order.
void FirstTopCard(const SeatHand& hand, SuitSet suits, Card& out, bool& found);
// The first top card of suits, else the lowest card of suits.
void TopOrLowest(const SeatHand& hand, SuitSet suits, Card& out, bool& found);
// The first card of suits that is top for the partnership, else the lowest card of suits.
void TopForTeamOrLowest(const SeatHand& hand, SuitSet suits, Card& out, bool& found);
// The lowest card of suits whose value beats the winning card's value, whatever the suits.
void LowestAbove(const SeatHand& hand, SuitSet suits, Card& out, bool& found);
// The lowest spade that beats the winning card's value.
void LowestSpadeAbove(const SeatHand& hand, SuitSet suits, Card& out, bool& found);
// The lowest card of suits. When the seat is discarding (suits is neither the spade suit nor
// the led suit, and the seat still holds side suits), suits is first narrowed, in the caller's
// set, to the one suit in which the seat's lowest card is lowest.
void PlayLowest(const SeatHand& hand, SuitSet& suits, Card& out, bool& found);

}  // namespace trickmere
