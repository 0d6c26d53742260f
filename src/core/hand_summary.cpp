// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hand_summary.h"

#include "core/cards.h"
#include "core/game.h"

namespace trickmere {

HandSummary SummariseHand(const RuleOptions& options, bool unbid, const TeamArray<TeamHand>& hands) {
    HandSummary summary;
    summary.Unbid = unbid;
    // A hand played without bidding has no nil, whatever the rules.
    summary.Nil = !unbid && (options.Nil || options.BlindNil);
    summary.BagPenalty = options.BagPenalty;
    for (int t = 1; t <= 2; ++t) {
        summary.Tricks[t] = hands[t].Tricks[0] + hands[t].Tricks[1];
        summary.Scores[t] = ScoreTeamHand(options, unbid, hands[t]);
    }
    return summary;
}

HandSummary SummariseHand(const TableState& state) {
    TeamArray<TeamHand> hands;
    for (int t = 1; t <= 2; ++t)
        hands[t] = TeamHandOf(state, t);
    return SummariseHand(state.Options, HandUnbid(state), hands);
}

bool AtLastTrickPause(const Game& game) {
    // The trick just finished has already moved the count on past the hand's last.
    return game.Step.At == Stage::Pause && game.State.Interactive && game.State.TrickNumber > kHandSize;
}

}  // namespace trickmere
