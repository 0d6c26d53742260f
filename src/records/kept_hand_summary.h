// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a hand kept with a game, worked back from that game: its record gives the
// bids, the nils and the tricks, and the game's totals stand where the hand left them.

#include <optional>

#include "core/hand_summary.h"
#include "records/hand_record.h"

namespace trickmere {

struct Game;

// The summary of record, the last hand game scored; none when game is not in play or its
// scores are not the hand's (the figures are checked against them).
std::optional<HandSummary> KeptHandSummary(const HandRecord& record, const Game& game);

}  // namespace trickmere
