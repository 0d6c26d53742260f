// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's play under the nil rules: when to bid Nil or Blind Nil, and the three ways a
// nil changes the play of a hand. They come in only when some seat bid nil; otherwise every
// function here gives exactly what the rule-list choosers and the rated bid give.
//
// The nil decision (NilHandSuits): the rated bid is 1 or less, the partner has not bid nil,
// no spade above the jack and at most three spades (long trumps win tricks when the side suits
// run out), and in each side suit at least as many low cards (six or lower) as high ones (jack
// or higher, an ace counting twice), so that every high card has a low one to go with it.
//
// The roles, for a nil still standing (its bidder has taken no trick):
// - The nil bidder ducks: it follows with its highest card that cannot win the trick, and when
//   it cannot follow throws its highest card that cannot win, so the dangerous cards go early.
//   When every card it may play wins, it plays the highest as fourth hand (the trick is lost
//   anyway) and the lowest otherwise (someone after it may still go over). It leads its
//   lowest card.
// - Its partner covers: with the nil bidder still to play it wins the trick as high as it can;
//   with the nil bidder's card winning it goes over it as cheaply as it can, ruffing if it must.
//   It leads low in a suit the nil bidder has shown out of (which lets it throw a dangerous
//   card), else its highest card.
// - The opponents set it: they lead low in a suit the nil bidder may still hold, never go over
//   its winning card, and play low (never ruffing) before it. They do so only while their own
//   contract is safe, needing at most all the tricks left but two; otherwise they play as
//   always.

#include "core/table_state.h"
#include "play/choosers.h"

namespace trickmere {

// The hand's cards allow a nil (see above); the partner and the rated bid are not asked.
bool NilHandSuits(const Player& player);
// The computer's nil decision for seat (see above): nil allowed, partner not nil, rated bid
// of 1 or less and a hand that suits.
bool LearnerBidsNil(const TableState& state, int seat, int ratedBid);
// The computer's bid: 0 for a nil; with nil allowed and no nil, never 0 (a 0 would be a nil),
// otherwise the rated bid as always.
int LearnerBid(const TableState& state, int seat, int ratedBid);
// The computer's blind-nil decision, taken before it sees its cards, only asked when
// BlindNilAllowed: its team trails by 200 or more with the opponents within 100 of the ending
// score; never beside a partner's blind nil.
bool LearnerBidsBlindNil(const TableState& state, int seat);

// The nil roles' cards, each nothing when the role does not apply to seat now.
std::optional<Card> DuckAsNil(const TableState& state, int seat, int position);
std::optional<Card> CoverPartnersNil(const TableState& state, int seat, int position);
std::optional<Card> SetOpponentsNil(const TableState& state, int seat, int position);
// The team of seat can spare tricks to set a nil: it needs at most all the tricks still to
// play (this one included) but two.
bool ContractSafe(const TableState& state, int seat);

// The chooser of every computer seat: the rule-list choosers of ChooseForPosition, with the
// nil roles above first while a nil stands. A card the first-trick club rule holds the seat to
// stays the card.
Choice ChooseCardWithNils(const TableState& state, int seat, int position);

}  // namespace trickmere
