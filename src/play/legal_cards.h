// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards the human may play: the led suit while the seat holds it, any card otherwise;
// no spade led before spades are broken while the seat holds anything else; and only the
// suggested card when the lowest-club-first rule forced the computer's choice.

#include <cstdint>

#include "core/cards.h"
#include "core/table_state.h"
#include "play/choosers.h"

namespace trickmere {

// Of hand, the cards the rules alone let it play, given the suits led (none before the lead)
// and whether it leads: the led suit while it holds any; no spade led before spades are broken
// while it holds anything else. What LegalCards and the double-dummy search both ask.
inline CardSet LegalByRules(CardSet hand, SuitSet led, bool leading, bool spadesBroken) {
    const SuitSet playable = (hand & CardsOfSuits(led)) != 0 ? led : kAllSuits;
    const bool onlySpades = hand != 0 && (hand & kSideSuits) == 0;
    const SuitSet allowed =
        leading && !spadesBroken && !onlySpades ? SuitSet(playable & ~kSpadeSuit) : playable;
    return hand & CardsOfSuits(allowed);
}

// Of seat's unplayed cards, those it may play at position 1..4, given the chooser's choice
// for it.
CardSet LegalCards(const TableState& state, int seat, int position, const Choice& suggestion);

// Why LegalCards leaves a card out, as a value: the board says it in the user's words.
enum class CardRefusal : std::uint8_t {
    None,             // the card may be played (or is not the seat's to play)
    FollowSuit,       // the seat holds the led suit: Refusal::Led
    SpadesNotBroken,  // a spade led before spades are broken, with other suits in hand
    LowestClubFirst,  // the first trick takes the seat's lowest club: Refusal::Forced
};

struct Refusal {
    CardRefusal Why = CardRefusal::None;
    Suit Led = Suit::Spades;  // FollowSuit: the suit to follow
    Card Forced;              // LowestClubFirst: the one card the seat may play

    bool operator==(const Refusal&) const = default;
};

// Why seat may not play card at position 1..4, given the chooser's choice for it: the first
// rule LegalCards applies that leaves the card out.
Refusal RefusalOf(const TableState& state, int seat, int position, const Choice& suggestion, Card card);

}  // namespace trickmere
