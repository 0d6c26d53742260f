// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Questions the card choosers ask about one seat's hand, the cards gone this hand and the
// trick in progress. None of them changes the game.
//
// Hand order matters throughout: a hand is sorted spades first, then one block per side suit,
// each from its highest card down, and a played card keeps its place.

#include <string>
#include <string_view>

#include "core/card_index.h"
#include "core/cards.h"
#include "core/game.h"
#include "play/hand_bits.h"
#include "play/suit_sets.h"

namespace trickmere {

// ---------------------------------------------------------------------------------------
// Tables and seats
// ---------------------------------------------------------------------------------------

// The 13 rank letters in rank-table order (A K Q J T 9 ... 2).
std::string RankLetters(const Game& game);
// The four suit letters in suit-table order, spades first.
std::string AllSuits(const Game& game);
// The trump letter as a one-letter suit set.
std::string SpadeSet(const Game& game);
inline bool IsSpade(const Game& game, const Card& card) {
    return card.Suit.Letter == game.Trump();
}
// The card winning the trick in progress.
inline const Card& WinningCard(const Game& game) {
    return game.Trick[game.WinningSeat];
}
// Where a seat's scans begin: its first side-suit card, or 1 once only spades are left, so
// that spades are passed over while the seat holds anything else.
inline int ScanStart(const Game& game, int seat) {
    const Player& p = game.Players[std::size_t(seat)];
    return p.OnlySpades ? 1 : p.FirstNonSpade;
}

// ---------------------------------------------------------------------------------------
// The seat's hand
// ---------------------------------------------------------------------------------------

// The rank letters of the seat's unplayed cards of suit, highest first.
std::string HeldRanks(const Game& game, int seat, char suit);
// The led suit when the seat can follow it, else all four suits (also when leading).
std::string PlayableSuits(const Game& game, int seat);
// The seat could ruff: a side suit was led, it holds none of it and holds a spade.
bool CanTrump(const Game& game, int seat);
// The seat holds an unplayed card of every suit in suits (only ever asked for one suit).
bool HoldsSuits(const Game& game, int seat, std::string_view suits);
// The suits either opponent has shown out of: the next seat's first.
std::string OpponentVoids(const Game& game, int seat);

// ---------------------------------------------------------------------------------------
// Card strength
// ---------------------------------------------------------------------------------------

// An ace, or a card whose every higher card of its suit went in an earlier trick (a higher
// card in the trick in progress still counts against it). Defined here: the picks ask it of
// most cards they pass.
inline bool IsTopCard(const Game& game, const Card& card) {
    CheckDeckIndex(game);
    // Ranks 1 .. Index - 1 of the card's suit in the index of cards gone.
    const unsigned higher = ((1u << card.Rank.Index) - 1) & ~1u;
    const unsigned gone = unsigned(game.Gone >> (16 * ((card.Suit.Number - 1) & 3))) & 0xFFFF;
    return (gone & higher) == higher;
}
// Top for the partnership: higher cards the partner has played do not count against it. An
// ace is top unless it RunsDownToPartner.
bool IsTopForTeam(const Game& game, int seat, const Card& card);
// For an ace: the seat's cards of its suit run unbroken from the ace down to the rank just
// above the partner's card in this trick (see the definition for the exact letter count).
bool RunsDownToPartner(const Game& game, int seat, const Card& card);

// ---------------------------------------------------------------------------------------
// Choosing a suit
// ---------------------------------------------------------------------------------------

// The suit, among suits, in which the seat's lowest card is lowest (spades only once the seat
// holds nothing else; an empty suits means every side suit). With shortest, suits whose lowest
// card is a top card are passed over and only the shortest of the rest compete. Equal values
// go to the suit later in the suit table. Returns one letter, or "" when no suit qualifies.
std::string ChooseSuit(const Game& game, int seat, std::string_view suits, bool shortest);

// ---------------------------------------------------------------------------------------
// The same questions on a snapshot of the hand, for the choosers
// ---------------------------------------------------------------------------------------

SuitBits PlayableSuits(const HandBits& hand);
bool CanTrump(const HandBits& hand);
SuitBits OpponentVoids(const HandBits& hand);
// The number of the chosen suit, 0 when none qualifies; an empty suits means every side suit.
int ChooseSuit(const HandBits& hand, SuitBits suits, bool shortest);

}  // namespace trickmere
