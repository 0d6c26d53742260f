// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deal.h"

#include <array>

#include "core/deal_draws.h"
#include "core/learner.h"
#include "core/tables.h"

namespace trickmere {

void DealHand(TableState& state, const Learner& learner) {
    state.SpadesBroken = false;
    LoadSuits(state);
    do {
        DealCards(state);
    } while (!SortHands(state, learner));
}

void DealCards(TableState& state) {
    for (Player& p : state.Players)
        p = Player{};
    state.Gone = 0;
    state.PlayOrder.fill(Card());
    // Deck position a holds the card of suit Suits((a - 1) / 13 + 1) and rank (a - 1) % 13 + 1.
    // The hands are gathered on the side and written to the seats at the end.
    Random rng = state.Rng;
    std::uint64_t dealt = 0;
    SeatArray<int> count;
    SeatArray<CardSet> hands;
    SeatDraws seats;
    for (int i = 0; i < kDeckSize; ++i) {
        const int a = i < 24 ? DrawUndealt<4>(rng, dealt) : DrawUndealt<10>(rng, dealt);
        dealt |= std::uint64_t(1) << (a - 1);
        int s;
        do {
            s = seats.Next(rng);
        } while (count[s] == kHandSize);
        ++count[s];
        hands[s] |= SetOf(Card(state.Suits[(a - 1) / kRankCount + 1], (a - 1) % kRankCount + 1));
    }
    state.Rng = rng;
    for (int s = 1; s <= kSeats; ++s)
        state.Players[s].Dealt = state.Players[s].Hand = hands[s];
}

bool SortHands(TableState& state, const Learner& learner) {
    for (int s = 1; s <= kSeats; ++s) {
        Player& p = state.Players[s];
        if ((p.Dealt & kSpades) == 0)
            return false;
        // Spades first; then suits drawn one at a time until every card has its place. A suit
        // the seat does not hold takes a draw all the same.
        unsigned done = 0;  // bit c - 1 for suit number c
        int placed = 0;
        int blocks = 0;
        do {
            const int c = placed == 0 ? 1 : DrawOpenOfFour(state.Rng, done);
            done |= 1u << (c - 1);
            p.SuitOrder[std::size_t(blocks++)] = state.Suits[c];
            placed += CountCards(p.Dealt & CardsOfSuit(state.Suits[c]));
        } while (placed != kHandSize);
        // The suits never drawn hold no card; they close the order.
        for (int c = 1; c <= kSuitCount; ++c)
            if ((done & (1u << (c - 1))) == 0)
                p.SuitOrder[std::size_t(blocks++)] = state.Suits[c];
        p.SpadeHeavy = learner.CheckSpadeHeavy(state, s);
    }
    return true;
}

}  // namespace trickmere
