// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/kept_hand_summary.h"

#include "core/game.h"

namespace trickmere {

// Rebuilds a finished hand's summary from its record and the game's current totals. The game must
// be interactive and in play, and the record complete. Each team's figures go to SummariseHand,
// and its answer is returned only if it agrees with the game's own scores.
std::optional<HandSummary> KeptHandSummary(const HandRecord& record, const Game& game) {
    const TableState& state = game.State;
    if (!game.Running() || !state.Interactive || record.TricksPlayed != kHandSize)
        return std::nullopt;
    TeamArray<TeamHand> hands;
    for (int t = 1; t <= 2; ++t) {
        const int seats[2] = {t, PartnerOf(t)};
        TeamHand& hand = hands[t];
        for (std::size_t i = 0; i < 2; ++i) {
            hand.Bids[i] = record.Bid ? record.Bids[seats[i]] : 0;
            hand.Nils[i] = record.Nils[seats[i]];
            hand.Tricks[i] = TricksAfter(record, seats[i], kHandSize);
        }
        // The total now is the hand's: what it started from is that less what it scored.
        hand.Total = state.TeamScores[t].Total - state.TeamScores[t].HandScore;
        hand.Bags = record.HouseRules && record.BagPenalty ? record.Bags[t] : 0;
    }
    const HandSummary summary = SummariseHand(state.Options, !record.Bid, hands);
    // The start was Total less HandScore, say 250 - 42 = 208, so a matching total means the
    // recomputed score is the hand's own.
    for (int t = 1; t <= 2; ++t)
        if (summary.Scores[t].Total != state.TeamScores[t].Total ||
            summary.Tricks[t] != state.TeamScores[t].Tricks)
            return std::nullopt;
    return summary;
}

}  // namespace trickmere
