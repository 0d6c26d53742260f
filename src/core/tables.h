// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the string table gives (ranks, suits, seat names) and the suit order of a deal.

#include <string_view>

namespace trickmere {

struct Game;
struct TableState;

// "Player One" ... "Player Four".
std::string_view SeatName(int seat);

// SpadesBroken cleared, the seats' names, a fresh suit order.
void InitTables(Game& game);
void LoadSeatNames(Game& game);
// Spades first, the other three suits in a fresh random order.
void LoadSuits(TableState& state);

}  // namespace trickmere
