// SPDX-License-Identifier: GPL-3.0-or-later
// One game of a match.

#include "sim/match.h"

namespace trickmere::sim {

GameResult PlayMatchGame(const MatchSettings&, const WinRateTable&, int) {
    return {};
}

}  // namespace trickmere::sim
