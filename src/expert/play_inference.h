// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the cards played say about the hands that played them. Every seat saw the hand's cards
// fall in order; a deal in which a seat that ducked held the card that would have won the
// trick, or in which a leader held a master it did not cash, explains the play worse than a
// deal in which it did not. Each other seat is taken for a player of the rule lists (the
// computer's own play, nils included): a card they would have played too, or one just like
// it, costs a deal nothing, any other card a share of its likelihood. The seat may be a person
// or a player that looks ahead, so an unexplained card makes a deal less likely, never
// impossible.
//
// It reads only a sampled table: the seat's own sight, with the other hands as the sample
// filled them in. The real hidden hands never come near it.

#include "core/table_state.h"

namespace trickmere {

// The share of its likelihood a deal keeps for each card another seat played that the rule
// lists, holding that seat's cards in the deal, would not have played. Which card to lead, or
// to follow with when it wins or loses the trick as the rule lists' card would have, is a
// matter of style, and the seat may not play by the rule lists at all. Taking the trick or
// leaving it where the rule lists would have done the other is not: as the last to play any
// player takes a trick it can (unless its partner has it) and leaves one it need not take.
// Weighed as heavily for every card (0.3), the Expert won 55.9% of 1000 duplicate games
// against the first Expert, and 58.7% to 61.2% so graded (59.8% not fitting the play at all).
inline constexpr double kOtherStyle = 0.85;
inline constexpr double kTrickLeftEarlier = 0.6;  // the second or third to play
inline constexpr double kTrickLeftLast = 0.3;

// The order of the hand's cards is known whole: every card played this hand, each once, in
// turn around the table from each trick's leader. A table made up by hand, or resumed from a
// file that did not keep the order, is not; nothing is read from its play.
bool PlayOrderKnown(const TableState& state);

// How likely the cards the other seats played this hand are on sample, a table seen by seat
// with the other hands filled in: the product over those cards of 1, or the share above for a
// card the rule lists would not have played from that seat's cards at the time. 1 when
// nothing was played or the order is not known; never 0.
double PlayLikelihood(const TableState& sample, int seat);

}  // namespace trickmere
