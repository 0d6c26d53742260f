// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Expert's advice for a seat: the card it would play at the seat's turn and the bid it
// would make, for the board's Hint. Each is a function of what the seat sees and the seed
// alone, with no state kept between calls, so the board may ask it on a copy of the table,
// away from the thread that draws.

#include <cstdint>

#include "core/cards.h"
#include "core/table_state.h"
#include "expert/expert_player.h"

namespace trickmere {

struct WinRateTable;

// The card the Expert would play for seat, whose turn it is in the trick in progress.
Card HintCard(const TableState& state, int seat, const WinRateTable& rates, std::uint64_t seed,
              ExpertStrength strength = {});
// The bid 0..13 the Expert would make for seat.
int HintBid(const TableState& state, int seat, const WinRateTable& rates, std::uint64_t seed,
            ExpertStrength strength = {});
// Whether the Expert would bid Blind Nil for seat, asked before the seat's cards are seen.
bool HintBlindNil(const TableState& state, int seat, const WinRateTable& rates, std::uint64_t seed,
                  ExpertStrength strength = {});

}  // namespace trickmere
