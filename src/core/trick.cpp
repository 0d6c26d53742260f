// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trick.h"

#include <cassert>

namespace trickmere {

bool BeatsWinning(Suit ledSuit, Card card, Card winning) {
    const bool higher = card.Rank().Value > winning.Rank().Value;
    const bool beatsInLedSuit = (winning.Suit() == ledSuit) & higher;
    const bool beatsAsTrump = card.IsSpade() & (!winning.IsSpade() | higher);
    return card.Suit() == ledSuit ? beatsInLedSuit : beatsAsTrump;
}

void StartTrick(TableState& state) {
    state.Trick.Fill(Card());
    state.LedSuit.reset();
}

int CardsInTrick(const TableState& state) {
    int n = 0;
    for (const Card card : state.Trick)
        n += !card.IsBlank();
    return n;
}

CardSet PlayedThisHand(const TableState& state) {
    CardSet played = 0;
    for (const Player& p : state.Players)
        played |= p.Dealt & ~p.Hand;
    return played;
}

int SeatToPlay(const TableState& state) {
    int seat = state.Leader;
    for (int k = CardsInTrick(state); k > 0; --k)
        seat = NextSeatOf(seat);
    return seat;
}

bool TrickTaken(const TableState& state) {
    CardSet trick = 0;
    for (const Card card : state.Trick)
        trick |= SetOf(card);
    return CountCards(trick) == kSeats && (state.Gone & trick) == trick;
}

void PlayCard(TableState& state, int seat, Card card) {
    Player& player = state.Players[seat];
    assert(Contains(player.Hand, card));
    // The cards fall a trick at a time, in turn from the leader: the card's place in the hand's
    // order follows from the trick's number and the seat. Counting the cards gone instead cost
    // training a tenth of its time. A position set up by hand without a trick number keeps no
    // order.
    const unsigned played = (unsigned(state.TrickNumber) - 1u) * unsigned(kSeats) + unsigned((seat - state.Leader) & 3);
    if (played < unsigned(kDeckSize))
        state.PlayOrder[played] = card;
    player.Hand &= ~SetOf(card);
    state.Trick[seat] = card;
    state.TurnSeat = std::uint8_t(NextSeatOf(seat));
    if (!state.LedSuit) {
        state.LedSuit = card.Suit();
        state.WinningSeat = std::uint8_t(seat);
        return;
    }
    if (BeatsWinning(*state.LedSuit, card, state.Trick[state.WinningSeat]))
        state.WinningSeat = std::uint8_t(seat);
    if (card.Suit() != *state.LedSuit) {
        if (card.IsSpade())
            state.SpadesBroken = true;
        player.ShownOut.Add(*state.LedSuit);
    }
}

int FinishTrick(TableState& state) {
    state.TrickNumber += 1;
    state.Players[state.WinningSeat].Tricks += 1;
    state.Leader = state.WinningSeat;
    for (const Card card : state.Trick)
        state.Gone |= SetOf(card);
    return state.WinningSeat;
}

}  // namespace trickmere
