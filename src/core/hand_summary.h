// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand's figures as its end gives them: each team's bid, tricks, the hand's score and the
// new total, and under the house rules the nils' results and the bag penalty. Worked out from
// the table at the pause after the last trick, before the hand is scored, so that the board
// can show it while that trick still lies on the table; the scoring that follows the pause
// comes to the very same figures, since both ask ScoreTeamHand.

#include "core/options.h"
#include "core/scoring.h"
#include "core/seats.h"
#include "core/table_state.h"

namespace trickmere {

struct HandSummary {
    bool Unbid = false;       // played without bidding: tricks alone count, there is no bid
    bool Nil = false;         // a seat could bid nil or blind nil this hand
    bool BagPenalty = false;  // overtricks carried over cost points
    TeamArray<int> Tricks{};  // every trick of the team's two seats, a nil bidder's too
    TeamArray<TeamHandScore> Scores{};

    bool operator==(const HandSummary&) const = default;
};

// The hand the table has played out, scored as the pause after its last trick stands.
HandSummary SummariseHand(const TableState& state);

// The same from each team's hand as scoring sees it.
HandSummary SummariseHand(const RuleOptions& options, bool unbid, const TeamArray<TeamHand>& hands);

struct Game;

// The game waits out the pause after its hand's last trick, in interactive play: the moment the
// summary is shown (training never pauses).
bool AtLastTrickPause(const Game& game);

}  // namespace trickmere
