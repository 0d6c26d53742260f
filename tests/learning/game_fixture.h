// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game table with fresh tables and hands laid out by hand, for tests that need exact cards.

#include <initializer_list>

#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "core/tables.h"

namespace trickmere::tests {

struct TableGame {
    SilentView view;
    StandInIntelligence ai;
    Game game{view, ai, Random(7)};

    TableGame() { InitTables(game); }

    // The deck card whose win-rate entry is statIndex.
    const Card& ByStat(int statIndex) const {
        for (int d = 1; d <= kDeckSize; ++d)
            if (game.Deck[std::size_t(d)].StatIndex == statIndex)
                return game.Deck[std::size_t(d)];
        return game.Deck[0];
    }

    // Gives seat the thirteen cards with these stat indexes, spades first as the sort would.
    void GiveHand(int seat, std::initializer_list<int> statIndexes) {
        Player& p = game.Players[std::size_t(seat)];
        int k = 0;
        int spades = 0;
        for (int stat : statIndexes) {
            Card c = ByStat(stat);
            c.HandPos = std::uint8_t(++k);
            p.Hand[std::size_t(k)] = c;
            if (c.Suit.Letter == game.Trump())
                ++spades;
        }
        p.FirstNonSpade = std::uint8_t(spades + 1);
    }
};

}  // namespace trickmere::tests
