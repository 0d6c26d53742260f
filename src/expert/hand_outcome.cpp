// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/hand_outcome.h"

#include "core/table_state.h"

namespace trickmere {

GameTotals TotalsOf(const TableState& state, int seat) {
    const int team = TeamOf(seat);
    return {state.TeamScores[team].Total, state.TeamScores[3 - team].Total};
}

int HandScore(int bid, int tricks, const HandRules& rules) {
    if (rules.Unbid)
        return 10 * tricks;
    if (tricks < bid)
        return -10 * bid;
    return 10 * bid + (rules.Sandbags ? tricks - bid : 0);
}

namespace {

// +1 when the hand ends the game in the team's favour, -1 against it, 0 otherwise (a tie at
// or above the ending score ends it for both, which counts as neither).
int GameEnd(int own, int theirs, const HandRules& rules) {
    const bool ownWins = own >= rules.EndingScore && own >= theirs;
    const bool theirsWins = theirs >= rules.EndingScore && theirs >= own;
    if (ownWins != theirsWins)
        return ownWins ? 1 : -1;
    if (ownWins)
        return 0;
    if (rules.FirstHand && rules.TenForTwo) {
        if (own >= 100)
            return 1;
        if (theirs >= 100)
            return -1;
    }
    return 0;
}

}  // namespace

double HandWorth(int ownBid, int ownTricks, int theirBid, int theirTricks, const HandRules& rules,
                 const GameTotals& totals) {
    return WorthOfScores(HandScore(ownBid, ownTricks, rules), HandScore(theirBid, theirTricks, rules), rules,
                         totals);
}

double WorthOfScores(int own, int theirs, const HandRules& rules, const GameTotals& totals) {
    const int end = GameEnd(totals.Own + own, totals.Theirs + theirs, rules);
    return own - kOpponentWeight * theirs + kGameWeight * end;
}

}  // namespace trickmere
