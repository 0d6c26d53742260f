// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/picks.h"

namespace trickmere {

namespace {

// Takes card, if there is one.
void Take(Card card, Card& out, bool& found) {
    if (card.IsBlank())
        return;
    out = card;
    found = true;
}

// The top card of each suit among cards.
CardSet TopCards(const SeatHand& hand, CardSet cards) {
    return cards & hand.Masters();
}

// Sets found, then takes the last card of list in the suit in which the seat's lowest card
// among the list's suits is lowest (nothing, with found set, when no such suit qualifies).
void TakeFromBestSuit(const SeatHand& hand, CardSet list, Card& out, bool& found) {
    found = true;
    if (const auto suit = ChooseSuit(hand, SuitsIn(list), false))
        out = LowestInSuit(list & CardsOfSuit(*suit));
}

template <typename IsTop>
void TopElseLowest(const SeatHand& hand, SuitSet suits, IsTop isTop, Card& out, bool& found) {
    const CardSet candidates = hand.FollowRange(suits) & CardsOfSuits(suits);
    const Card top = hand.FirstTop(candidates, isTop);
    Take(top.IsBlank() ? hand.LowestOf(candidates) : top, out, found);
}

}  // namespace

Card LowFromShortSuit(const SeatHand& hand, SuitSet suits, bool& found) {
    const auto suit = ChooseSuit(hand, suits, true);
    Card card;
    Take(hand.LowestOf(hand.ScanRange() & CardsOfSuits(suit ? SuitBit(*suit) : kAllSuits)), card, found);
    return card;
}

void LeadTopCard(const SeatHand& hand, SuitSet suits, Card& out, bool& found) {
    const CardSet tops = TopCards(hand, hand.ScanRange() & CardsOfSuits(suits));
    if (tops != 0)
        TakeFromBestSuit(hand, tops, out, found);
}

void LeadFromSafeSuits(const SeatHand& hand, SuitSet unsafe, Card& out, bool& found) {
    const CardSet scan = hand.ScanRange() & ~CardsOfSuits(unsafe);
    const CardSet winners = TopCards(hand, scan);
    // In hand order, each card not higher than every card before it; within a suit that ends
    // with the suit's lowest card.
    CardSet lows = 0;
    int lowValue = RankAt(1).Value;
    for (const Suit suit : hand.Owner().SuitOrder) {
        const Card lowest = LowestInSuit(scan & CardsOfSuit(suit));
        if (!lowest.IsBlank() && lowest.Rank().Value <= lowValue) {
            lows |= SetOf(lowest);
            lowValue = lowest.Rank().Value;
        }
    }
    if (winners != 0) {
        TakeFromBestSuit(hand, winners, out, found);
    } else if (lows != 0) {
        TakeFromBestSuit(hand, lows, out, found);
    }
}

bool LeadTopSpade(const SeatHand& hand, Card& out, bool& found) {
    const CardSet spades = hand.Held() & kSpades;
    const Card top = HighestInSuit(spades);
    if (Contains(hand.Masters(), top)) {
        Take(top, out, found);
        return true;
    }
    Take(hand.LowestOf(spades), out, found);
    return false;
}

void FirstTopCard(const SeatHand& hand, SuitSet suits, Card& out, bool& found) {
    const CardSet candidates = hand.FollowRange(suits) & CardsOfSuits(suits);
    Take(hand.FirstTop(candidates, [&](Card c) { return Contains(hand.Masters(), c); }), out, found);
}

void TopOrLowest(const SeatHand& hand, SuitSet suits, Card& out, bool& found) {
    TopElseLowest(
        hand, suits, [&](Card c) { return Contains(hand.Masters(), c); }, out, found);
}

void TopForTeamOrLowest(const SeatHand& hand, SuitSet suits, Card& out, bool& found) {
    TopElseLowest(
        hand, suits, [&](Card c) { return IsTopForTeam(hand, c); }, out, found);
}

void LowestAbove(const SeatHand& hand, SuitSet suits, Card& out, bool& found) {
    const CardSet candidates = hand.FollowRange(suits) & CardsOfSuits(suits);
    Take(hand.LowestOf(Above(candidates, hand.Winning().Rank().Value)), out, found);
}

void LowestSpadeAbove(const SeatHand& hand, SuitSet suits, Card& out, bool& found) {
    const CardSet candidates = hand.Held() & kSpades & CardsOfSuits(suits);
    Take(hand.LowestOf(Above(candidates, hand.Winning().Rank().Value)), out, found);
}

void PlayLowest(const SeatHand& hand, SuitSet& suits, Card& out, bool& found) {
    CardSet range = hand.Held();
    if (suits != kSpadeSuit && !hand.OnlySpades()) {
        range &= kSideSuits;
        // Discarding: keep to the one suit whose lowest card is the cheapest to give up.
        if (suits != hand.Led()) {
            const auto suit = ChooseSuit(hand, suits, false);
            suits = suit ? SuitBit(*suit) : SuitSet(0);
        }
    }
    Take(hand.LowestOf(range & CardsOfSuits(suits)), out, found);
}

bool ClubRuleApplies(const TableState& state) {
    return state.TrickNumber == 1 && state.Options.LowestClubFirst;
}

bool HoldsClub(const SeatHand& hand) {
    return hand.Held(SuitBit(Suit::Clubs)) != 0;
}

}  // namespace trickmere
