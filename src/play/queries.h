// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Questions the card choosers ask about one seat's hand, the cards gone this hand and the
// trick in progress. None of them changes the table.
//
// Hand order matters where cards tie: a hand is sorted spades first, then one block per side
// suit in the seat's own order, each from its highest card down, and of two cards of equal
// value the later in that order is taken. Between suits chosen by ChooseSuit, a tie goes to
// the suit numbered later in the table's suit order.

#include <optional>

#include "core/cards.h"
#include "core/table_state.h"

namespace trickmere {

// ---------------------------------------------------------------------------------------
// One seat's hand, for one choice
// ---------------------------------------------------------------------------------------

// The master of each suit: its highest card not gone in an earlier trick (a card in the
// trick in progress is not gone). A card is a top card when it is its suit's master.
inline CardSet Masters(CardSet gone) {
    CardSet masters = 0;
    for (int s = 0; s < kSuitCount; ++s) {
        const CardSet out = ~gone & CardsOfSuit(Suit(s));
        masters |= out & (0 - out);  // its lowest bit, the highest rank
    }
    return masters;
}

class SeatHand {
  public:
    SeatHand(const TableState& state, int seat)
        : state_(state),
          player_(state.Players[seat]),
          seat_(seat),
          led_(state.LedSuit ? SuitBit(*state.LedSuit) : 0),
          masters_(trickmere::Masters(state.Gone)) {}

    const TableState& State() const { return state_; }
    const Player& Owner() const { return player_; }
    int Seat() const { return seat_; }

    // The unplayed cards, and those of suits.
    CardSet Held() const { return player_.Hand; }
    CardSet Held(SuitSet suits) const { return player_.Hand & CardsOfSuits(suits); }
    bool OnlySpades() const { return trickmere::OnlySpades(player_); }
    // Where the picks look by default: the side suits, or the spades once nothing else is left,
    // so that spades are passed over while the seat holds anything else.
    CardSet ScanRange() const { return OnlySpades() ? Held() : Held() & kSideSuits; }
    // Where the following picks look: the whole hand for spades alone, else as ScanRange.
    CardSet FollowRange(SuitSet suits) const { return suits == kSpadeSuit ? Held() : ScanRange(); }

    // The led suit as a set, empty before the lead; and whether the seat can follow it.
    SuitSet Led() const { return led_; }
    bool Follows() const { return Held(led_) != 0; }
    // The card winning the trick in progress.
    Card Winning() const { return state_.Trick[state_.WinningSeat]; }
    // Every suit's master (see Masters): the seat's top cards are its cards among them.
    CardSet Masters() const { return masters_; }

    // The lowest card of cards by value, the later in hand order on a tie; blank for none.
    Card LowestOf(CardSet cards) const;
    // The first of cards, in hand order, that isTop accepts. Only the highest card of a suit
    // can be a top card, since the seat's own higher card is not gone.
    template <typename IsTop>
    Card FirstTop(CardSet cards, IsTop isTop) const {
        const Card highest = HighestInSuit(cards);
        if (highest.IsBlank() || (cards & ~CardsOfSuit(highest.Suit())) == 0)
            return !highest.IsBlank() && isTop(highest) ? highest : Card();
        for (const Suit suit : player_.SuitOrder) {
            const Card first = HighestInSuit(cards & CardsOfSuit(suit));
            if (!first.IsBlank() && isTop(first))
                return first;
        }
        return Card();
    }

  private:
    const TableState& state_;
    const Player& player_;
    int seat_;
    SuitSet led_;
    CardSet masters_;
};

// ---------------------------------------------------------------------------------------
// The seat's hand
// ---------------------------------------------------------------------------------------

// The led suit when the seat can follow it, else all four suits (also when leading).
SuitSet PlayableSuits(const SeatHand& hand);
// The seat could ruff: a side suit was led, it holds none of it and holds a spade.
bool CanTrump(const SeatHand& hand);
// The suits either opponent has shown out of.
SuitSet OpponentVoids(const SeatHand& hand);
// Of cards, those whose value is above value.
CardSet Above(CardSet cards, int value);

// ---------------------------------------------------------------------------------------
// Card strength
// ---------------------------------------------------------------------------------------

// An ace, or a card whose every higher card of its suit went in an earlier trick (a higher
// card in the trick in progress still counts against it).
inline bool IsTopCard(const TableState& state, Card card) {
    return (HigherInSuit(card) & ~state.Gone) == 0;
}
// Top for the partnership: a higher card the partner has played to this trick does not count
// against it. An ace is top unless it RunsDownToPartner.
bool IsTopForTeam(const SeatHand& hand, Card card);
// Asked of an ace only: the seat's cards of its suit run unbroken from the ace down to the rank
// just above the partner's card in this trick, whatever that card's suit; with the partner yet
// to play, only all thirteen do; with an ace from the partner, any card of the suit does.
bool RunsDownToPartner(const SeatHand& hand, Card ace);

// ---------------------------------------------------------------------------------------
// Choosing a suit
// ---------------------------------------------------------------------------------------

// The suit, among suits, in which the seat's lowest card is lowest (spades only once the seat
// holds nothing else, and then every suit counts; an empty suits means every side suit). With
// shortest, suits whose lowest card is a top card are passed over and only the shortest of the
// rest compete. Nothing when no suit qualifies.
std::optional<Suit> ChooseSuit(const SeatHand& hand, SuitSet suits, bool shortest);

}  // namespace trickmere
