// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One seat's part of the table: its cards, the order its hand is shown in, what the table has
// seen it fail to follow, its bid and its tricks.
//
// A hand is shown sorted: its spades from the ace down, then each side suit it holds, one
// block at a time in an order the sort draws for the seat, each from the ace down. A card's
// place in that order (its HandPos) is worked out from the cards dealt and the suit order; a
// played card keeps its place.

#include <array>
#include <cassert>
#include <cstdint>

#include "core/cards.h"
#include "core/seats.h"
#include "core/suit_list.h"

namespace trickmere {

// What a bid of 0 is under the house rules: a plain 0 (the only kind without the nil rules),
// Nil, or Blind Nil, bid before the cards were seen.
enum class NilBid : std::uint8_t { None, Nil, Blind };

// A nil of a scored hand, for the score card and the statistics.
struct NilResult {
    NilBid Bid = NilBid::None;
    bool Made = false;

    bool operator==(const NilResult&) const = default;
};

struct Player {
    CardSet Dealt = 0;  // the thirteen cards dealt to the seat this hand
    CardSet Hand = 0;   // those not yet played
    // The suits in the order the hand shows them, spades first.
    std::array<Suit, kSuitCount> SuitOrder{Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds};
    // The suits this seat has failed to follow this hand, newest first. Its partner's
    // PartnerVoids, its next seat's PrevVoids and its previous seat's NextVoids.
    SuitList ShownOut;
    std::uint8_t Bid = 0;
    NilBid Nil = NilBid::None;  // set only with Bid 0
    std::uint8_t Tricks = 0;    // won this hand
    bool SpadeHeavy = false;  // the spade-strength test's verdict when the hand was sorted

    bool operator==(const Player&) const = default;
};

// Every unplayed card is a spade (false once none is left).
inline bool OnlySpades(const Player& p) {
    return p.Hand != 0 && (p.Hand & kSideSuits) == 0;
}

// The hand position of the first side-suit card: the number of spades dealt, plus 1.
inline int FirstNonSpade(const Player& p) {
    return CountCards(p.Dealt & kSpades) + 1;
}

// The place 1..13 of a dealt card in the sorted hand.
inline int HandPos(const Player& p, Card card) {
    assert(Contains(p.Dealt, card));
    int before = 0;
    for (const Suit suit : p.SuitOrder) {
        if (suit == card.Suit())
            return before + CountCards(p.Dealt & HigherInSuit(card)) + 1;
        before += CountCards(p.Dealt & CardsOfSuit(suit));
    }
    return 0;
}

// The dealt cards with their suits' lanes moved into SuitOrder's order: the bits in rising
// order run through the hand from position 1, and a card's position is one more than the
// bits below its own.
inline CardSet InHandOrder(const Player& p) {
    CardSet ordered = 0;
    for (int i = 0; i < kSuitCount; ++i)
        ordered |= ((p.Dealt >> (int(p.SuitOrder[std::size_t(i)]) * kRankCount)) & kSuitLane)
                   << (i * kRankCount);
    return ordered;
}

// Calls visit with each dealt card in hand order.
template <typename Visit>
void ForEachInHandOrder(const Player& p, Visit visit) {
    for (CardSet rest = InHandOrder(p); rest != 0; rest &= rest - 1) {
        const CardPlace place = kCardPlaces[std::size_t(std::countr_zero(rest))];
        visit(Card(p.SuitOrder[place.Suit], place.RankIndex));
    }
}

// The dealt cards in hand order; positions after the dealt cards are blank.
inline OneBased<Card, kHandSize> HandInOrder(const Player& p) {
    OneBased<Card, kHandSize> cards;
    int k = 0;
    ForEachInHandOrder(p, [&](Card card) {
        if (k < kHandSize)
            cards[++k] = card;
    });
    return cards;
}

// The card at hand position 1..13.
inline Card CardAt(const Player& p, int position) {
    assert(position >= 1 && position <= kHandSize);
    return HandInOrder(p)[position];
}

}  // namespace trickmere
