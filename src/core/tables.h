// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building the rank, suit, deck and seat tables from the string table.

namespace trickmere {

struct Game;

void InitTables(Game& game);  // SpadesBroken cleared, then names, deck, seat links
void LoadSeatNames(Game& game);
void BuildDeck(Game& game);  // LoadSuits, LoadRanks, a fresh Deck (FillDeck's, built once per suit order)
void LoadSuits(Game& game);  // spades first, the other three in a fresh random order
void LoadRanks(Game& game);
void AssignStatIndexes(Game& game);
void LinkSeats(Game& game);

// Clears and fills Deck from the current Suits and Ranks, then assigns the stat indexes: the
// part of BuildDeck that does not draw a suit order (a replayed deal brings its own).
void FillDeck(Game& game);

}  // namespace trickmere
