// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game at one table: the table's state, and what surrounds it that play never reads, the
// seats' names and the score card's history.

#include <string>

#include "core/random.h"
#include "core/score_card.h"
#include "core/seats.h"
#include "core/table_state.h"

namespace trickmere {

struct Game {
    explicit Game(Random rng) : State(rng) {}

    TableState State;
    // "Player One" ... "Player Four"; the options put the human's name into seat 1 until the
    // next deal reloads the names.
    SeatArray<std::string> Names;
    // The name the options dialog was given, for the victory message.
    std::string HumanName;
    ScoreCard Sheet;  // the score card, as the board's grid shows it
};

}  // namespace trickmere
