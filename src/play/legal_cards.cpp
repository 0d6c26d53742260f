// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/legal_cards.h"

namespace trickmere {

// Works out which cards a seat may play and, for a card left out, which rule bars it. RefusalOf
// asks LegalCards first and then retests the rules in order, so a rule changed in one must change
// in the other.
CardSet LegalCards(const TableState& state, int seat, int position, const Choice& suggestion) {
    if (suggestion.Forced)
        return SetOf(suggestion.Card);
    const SuitSet led = state.LedSuit ? SuitBit(*state.LedSuit) : SuitSet(0);
    return LegalByRules(state.Players[seat].Hand, led, position == 1, state.SpadesBroken);
}

Refusal RefusalOf(const TableState& state, int seat, int position, const Choice& suggestion, Card card) {
    const CardSet hand = state.Players[seat].Hand;
    if (card.IsBlank() || !Contains(hand, card) ||
        Contains(LegalCards(state, seat, position, suggestion), card))
        return {};
    // The club rule goes before following suit: under it a club answers whatever was led.
    if (suggestion.Forced)
        return {CardRefusal::LowestClubFirst, Suit::Spades, suggestion.Card};
    if (state.LedSuit && position != 1 && (hand & CardsOfSuits(SuitBit(*state.LedSuit))) != 0)
        return {CardRefusal::FollowSuit, *state.LedSuit, Card()};
    // With no suit led, only a spade lead gets here: position 1, spades unbroken, a side card
    // still in hand.
    return {CardRefusal::SpadesNotBroken, Suit::Spades, Card()};
}

}  // namespace trickmere
