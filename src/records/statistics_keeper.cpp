// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics_keeper.h"

#include <chrono>

#include "core/game.h"
#include "records/statistics_file.h"

namespace trickmere {

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

StatisticsKeeper::StatisticsKeeper(StatisticsFile& file, Clock clock)
    : file_(file), clock_(std::move(clock)), stats_(file.Load()) {}

void StatisticsKeeper::Reset() {
    stats_ = Statistics{};
    file_.Save(stats_);
}

void StatisticsKeeper::BidMade(const Game& game, int seat, int ratedBid, int bid) {
    if (game.State.Interactive && seat == 1)
        userBid_ = UserBid{ratedBid, bid};
}

void StatisticsKeeper::HandScored(const Game& game, bool gameOver) {
    const TableState& state = game.State;
    if (!state.Interactive)
        return;
    const TeamScore& us = state.TeamScores[1];
    HandOutcome hand;
    hand.Bid = !(state.FirstHand && state.Options.FirstHandBidsItself);
    hand.TeamBid = us.Bid;
    hand.TeamTricks = us.Tricks;
    // A hand whose bidding this run did not see never counts as bid as suggested.
    hand.UserBid = userBid_ ? userBid_->Chosen : -1;
    hand.SuggestedBid = userBid_ ? userBid_->Suggested : -2;
    hand.UserNil = us.Nils[0].Bid;
    hand.UserNilMade = us.Nils[0].Made;
    hand.NilTricks = us.NilTricks;
    hand.BagPenalties = us.BagPenalties;
    stats_.CountHand(hand);
    userBid_.reset();
    if (gameOver) {
        const TeamScore& them = state.TeamScores[2];
        const int ending = state.Options.EndingScore;
        // As the game-end test tells Team One's victory.
        const bool won = (us.Total >= ending && us.Total >= them.Total) ||
                         (state.FirstHand && state.Options.TenForTwo && us.Total >= 100);
        // The score card holds the first hand's row, then two rows for every later one, and
        // the next hand's bids.
        const int hands = (game.Sheet.Rows() - 1) / 2;
        stats_.CountGame({clock_(), us.Total, them.Total, hands}, won);
    }
    file_.Save(stats_);
}

}  // namespace trickmere
