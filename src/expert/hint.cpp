// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/hint.h"

#include "core/trick.h"

namespace trickmere {

// Each call builds its own ExpertPlayer, asks it one question and drops it, so no solver or bid
// sample outlives the answer.
Card HintCard(const TableState& state, int seat, const WinRateTable& rates, std::uint64_t seed,
              ExpertStrength strength) {
    ExpertPlayer expert(rates, seed, strength);
    // Positions count from 1: with two cards already in the trick, the seat plays at position 3.
    return expert.ChooseCard(state, seat, CardsInTrick(state) + 1);
}

int HintBid(const TableState& state, int seat, const WinRateTable& rates, std::uint64_t seed,
            ExpertStrength strength) {
    ExpertPlayer expert(rates, seed, strength);
    return expert.ChooseBid(state, seat);
}

bool HintBlindNil(const TableState& state, int seat, const WinRateTable& rates, std::uint64_t seed,
                  ExpertStrength strength) {
    ExpertPlayer expert(rates, seed, strength);
    // Weighed over half of strength.BidDeals, so 200 deals at the default 400.
    return expert.ChooseBlindNil(state, seat);
}

}  // namespace trickmere
