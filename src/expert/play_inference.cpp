// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/play_inference.h"

#include <algorithm>

#include "core/trick.h"
#include "play/nil_play.h"

namespace trickmere {

namespace {

// The seat that played card: the one it was dealt to (an unseen hand's Dealt holds the cards
// it has played either way).
int OwnerOf(const TableState& state, Card card) {
    for (int s = 1; s <= kSeats; ++s)
        if (Contains(state.Players[s].Dealt, card))
            return s;
    return 0;
}

// Two cards of one suit with nothing between them that another seat could hold (only the
// seat's own cards and cards of earlier tricks) take the same tricks: a player choosing
// either chose the same. A card on the trick in progress parts them.
bool Alike(Card a, Card b, CardSet hand, CardSet gone) {
    if (a.Suit() != b.Suit())
        return false;
    const int high = std::min(a.Id(), b.Id()), low = std::max(a.Id(), b.Id());
    const CardSet between = ((CardSet(1) << low) - 1) & ~((CardSet(1) << (high + 1)) - 1);
    return (between & ~(hand | gone)) == 0;
}

double UnexplainedShare(const TableState& table, int position, Card rule, Card card) {
    if (position == 1)
        return kOtherStyle;
    const Suit led = *table.LedSuit;
    const Card winning = table.Trick[table.WinningSeat];
    if (BeatsWinning(led, rule, winning) == BeatsWinning(led, card, winning))
        return kOtherStyle;
    return position == kSeats ? kTrickLeftLast : kTrickLeftEarlier;
}

}  // namespace

bool PlayOrderKnown(const TableState& state) {
    const CardSet onTable = PlayedThisHand(state);
    const int played = CountCards(onTable);
    CardSet seen = 0;
    int previous = 0, winner = 0;
    Card winning;
    for (int k = 0; k < played; ++k) {
        const Card card = state.PlayOrder[std::size_t(k)];
        if (card.IsBlank() || Contains(seen, card) || !Contains(onTable, card))
            return false;
        seen |= SetOf(card);
        const int who = OwnerOf(state, card);
        const int position = k % kSeats;
        // Each trick is led by the winner of the one before; its cards go round from there.
        if (position == 0) {
            if (who == 0 || (k > 0 && who != winner))
                return false;
            winning = card;
            winner = who;
        } else {
            if (who != NextSeatOf(previous))
                return false;
            if (BeatsWinning(state.PlayOrder[std::size_t(k - position)].Suit(), card, winning)) {
                winning = card;
                winner = who;
            }
        }
        previous = who;
    }
    return seen == onTable;
}

double PlayLikelihood(const TableState& sample, int seat) {
    const int played = CountCards(PlayedThisHand(sample));
    if (played == 0 || !PlayOrderKnown(sample))
        return 1;
    // The hand again from its first card, each seat holding what the sample dealt it.
    TableState table = sample;
    for (Player& p : table.Players) {
        p.Hand = p.Dealt;
        p.Tricks = 0;
        p.ShownOut = SuitList();
    }
    table.Gone = 0;
    table.SpadesBroken = false;
    table.TrickNumber = 1;
    StartTrick(table);
    double likelihood = 1;
    for (int k = 0; k < played; ++k) {
        const Card card = sample.PlayOrder[std::size_t(k)];
        const int who = OwnerOf(sample, card);
        const int position = k % kSeats + 1;
        if (position == 1) {
            if (k > 0) {
                FinishTrick(table);
                StartTrick(table);
            }
            table.Leader = std::uint8_t(who);
            table.TurnSeat = std::uint8_t(who);
        }
        if (who != seat) {
            const Card rule = ChooseCardWithNils(table, who, position).Card;
            if (rule != card && !Alike(rule, card, table.Players[who].Hand, table.Gone))
                likelihood *= UnexplainedShare(table, position, rule, card);
        }
        PlayCard(table, who, card);
    }
    return likelihood;
}

}  // namespace trickmere
