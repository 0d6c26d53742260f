// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the solver's tests and benchmarks, drawn at random: every seat the same number
// of cards, a leader, spades broken or not, and part of the trick played by legal cards.

#include <algorithm>
#include <array>

#include "core/random.h"
#include "core/table_state.h"
#include "core/trick.h"
#include "play/choosers.h"
#include "play/legal_cards.h"

namespace trickmere::tests {

// The cards seat may play where the game would let it.
inline CardSet LegalNow(const TableState& state) {
    const int seat = SeatToPlay(state);
    const int position = CardsInTrick(state) + 1;
    return LegalCards(state, seat, position, ChooseForPosition(state, seat, position));
}

// One of cards, drawn from rng.
inline Card AnyOf(CardSet cards, Random& rng) {
    int skip = rng.Between(0, CountCards(cards) - 1);
    while (skip-- > 0)
        cards &= cards - 1;
    return Card::FromId(std::countr_zero(cards));
}

// size cards a seat (13: a whole deal at its first trick), then played cards of the trick;
// the cards dealt from those of deck (at least size cards a seat).
inline TableState RandomPosition(Random& rng, int size, bool lowestClubFirst, int played = 0,
                                 CardSet deck = kWholeDeck) {
    TableState s(Random(1));
    s.Suits = {{Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds}};
    std::array<int, kDeckSize> cards{};
    int count = 0;
    for (CardSet m = deck; m != 0; m &= m - 1)
        cards[std::size_t(count++)] = std::countr_zero(m);
    for (int i = count - 1; i > 0; --i)
        std::swap(cards[std::size_t(i)], cards[std::size_t(rng.Between(0, i))]);
    for (int seat = 1; seat <= kSeats; ++seat) {
        CardSet hand = 0;
        for (int k = 0; k < size; ++k)
            hand |= CardSet(1) << cards[std::size_t((seat - 1) * size + k)];
        s.Players[seat].Hand = s.Players[seat].Dealt = hand;
    }
    const bool first = size == kHandSize || lowestClubFirst;
    s.TrickNumber = std::uint8_t(first ? 1 : kHandSize + 1 - size);
    s.Options.LowestClubFirst = lowestClubFirst;
    s.SpadesBroken = !first && rng.Between(0, 1) == 1;
    s.Leader = s.FirstLeader = s.TurnSeat = std::uint8_t(rng.Between(1, kSeats));
    StartTrick(s);
    for (int k = 0; k < played; ++k)
        PlayCard(s, SeatToPlay(s), AnyOf(LegalNow(s), rng));
    return s;
}

}  // namespace trickmere::tests
