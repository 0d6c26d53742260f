// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of seat 1's hand positions may be played now, as the play layer's rule answers it. The
// enabled images, the veils over the others and the keys all come from it.

#include <bitset>

#include "core/table_state.h"
#include "play/choosers.h"

namespace trickmere {

// Position k (1 to 13) is set when card k may be played.
using HandPositions = std::bitset<14>;

// Seat 1's legal cards at position 1..4 of the trick, given the chooser's suggestion for it.
HandPositions LegalPositions(const TableState& state, int position, const Choice& suggestion);

}  // namespace trickmere
