// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game table with hands laid out by hand, for tests that need exact cards.

#include <initializer_list>

#include "core/game.h"

namespace trickmere::tests {

struct TableGame {
    Game game{Random(7)};

    // The card whose win-rate entry is statIndex.
    static Card ByStat(int statIndex) { return Card::FromId(statIndex - 1); }

    // Gives seat the cards with these stat indexes, in this hand order (spades first, as the
    // sort would).
    void GiveHand(int seat, std::initializer_list<int> statIndexes) {
        Player& p = game.State.Players[seat];
        p = Player{};
        int blocks = 0;
        SuitSet placed = 0;
        for (int stat : statIndexes) {
            const Card c = ByStat(stat);
            p.Dealt |= SetOf(c);
            if (!HasSuit(placed, c.Suit())) {
                placed |= SuitBit(c.Suit());
                p.SuitOrder[std::size_t(blocks++)] = c.Suit();
            }
        }
        for (int s = 0; s < kSuitCount; ++s)
            if (!HasSuit(placed, Suit(s)))
                p.SuitOrder[std::size_t(blocks++)] = Suit(s);
        p.Hand = p.Dealt;
    }
};

}  // namespace trickmere::tests
