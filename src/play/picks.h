// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picks: each chooses one card of a seat's hand under a rule. A pick that finds a card sets
// out to it and sets found; one that finds nothing leaves both untouched and never clears
// found, so a chooser can run its rules in order and stop at the first that finds a card.
//
// "Lowest" compares rank values only, and a card not higher than the best so far replaces it,
// so of two equal values the later card in hand order is taken.
//
// The choosers call the picks on a snapshot of the hand (HandBits) with sets of suits as bits,
// and out is the card's hand position (0 for none): a chooser copies the one card it plays
// once, at the end. The forms at the end take letters and copy the card itself into out, for
// callers that ask one question at a time.

#include <string>
#include <string_view>

#include "core/cards.h"
#include "play/hand_bits.h"

namespace trickmere {

struct Game;

// ---------------------------------------------------------------------------------------
// Leading
// ---------------------------------------------------------------------------------------

// The lowest card of the shortest of suits (a suit whose lowest card is a master does not
// count as short), else the lowest card of the seat's scan range. Returns the card's place, 0
// when nothing was taken, instead of filling an out card.
int LowFromShortSuit(const HandBits& hand, SuitBits suits, bool& found);

// The first trick under lowest-club-first: every position's first rule.
bool ClubRuleApplies(const Game& game);
// The seat holds a club, which that rule then makes it play.
bool HoldsClub(const HandBits& hand);
// That rule's club for a seat that holds one: low from the shortest of its clubs, and the
// choice is then fixed (forced is set once a card is found).
int ForcedLowClub(const HandBits& hand, bool& found, bool& forced);
// A top card of one of suits: of several, the one in the suit where the seat's lowest card
// is lowest.
void LeadTopCard(const HandBits& hand, SuitBits suits, int& out, bool& found);
// From the suits not in unsafe: a top card if any, else a low card, choosing the suit as
// LeadTopCard does.
void LeadFromSafeSuits(const HandBits& hand, SuitBits unsafe, int& out, bool& found);
// The first top spade, which is noted in the information log, else the lowest spade.
void LeadTopSpade(const HandBits& hand, int& out, bool& found);

// ---------------------------------------------------------------------------------------
// Following
// ---------------------------------------------------------------------------------------
// These scan the whole hand when suits is the spade suit alone or only spades are left, and
// the side suits only otherwise.

// The first top card of suits in hand order.
void FirstTopCard(const HandBits& hand, SuitBits suits, int& out, bool& found);
// The first top card of suits, else the lowest card of suits.
void TopOrLowest(const HandBits& hand, SuitBits suits, int& out, bool& found);
// The first card of suits that is top for the partnership, else the lowest card of suits.
void TopForTeamOrLowest(const HandBits& hand, SuitBits suits, int& out, bool& found);
// The lowest card of suits whose value beats the winning card's value, whatever the suits.
void LowestAbove(const HandBits& hand, SuitBits suits, int& out, bool& found);
// The lowest spade that beats the winning card's value.
void LowestSpadeAbove(const HandBits& hand, SuitBits suits, int& out, bool& found);
// The lowest card of suits. When the seat is discarding (suits is neither the spade suit nor
// the led suit, and the seat still holds side suits), suits is first narrowed, in the caller's
// set, to the one suit in which the seat's lowest card is lowest.
void PlayLowest(const HandBits& hand, SuitBits& suits, int& out, bool& found);

// The card at a chosen position, a blank one for 0.
inline Card PickedCard(const HandBits& hand, int position) {
    return position != 0 ? hand.At(position) : Card{};
}

// ---------------------------------------------------------------------------------------
// The same picks on letters
// ---------------------------------------------------------------------------------------

Card LowFromShortSuit(const Game& game, int seat, std::string_view suits, bool& found);
void LeadTopSpade(const Game& game, int seat, Card& out, bool& found);
void FirstTopCard(const Game& game, int seat, std::string_view suits, Card& out, bool& found);
void TopOrLowest(const Game& game, int seat, std::string_view suits, Card& out, bool& found);
void LowestAbove(const Game& game, int seat, std::string_view suits, Card& out, bool& found);
// suits is narrowed as above and written back in suit-table order.
void PlayLowest(const Game& game, int seat, std::string& suits, Card& out, bool& found);

}  // namespace trickmere
