// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts every scored interactive hand and every finished interactive game into the user's
// statistics and saves them after each hand. Training games are never counted.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/game_observer.h"
#include "records/hand_in_play.h"
#include "records/statistics.h"

namespace trickmere {

class StatisticsFile;

class StatisticsKeeper final : public GameObserver {
  public:
    // Seconds since 1970 (UTC); tests pass a fixed clock.
    using Clock = std::function<std::int64_t()>;

    // Loads the statistics from file, which keeps them from then on.
    StatisticsKeeper(StatisticsFile& file, Clock clock);

    const Statistics& Stats() const { return stats_; }
    // Everything back to nothing, saved at once.
    void Reset();

    // The user's bid in the hand in play; set again when a kept game plays on.
    const std::optional<UserBid>& BidInPlay() const { return userBid_; }
    void SetBidInPlay(std::optional<UserBid> bid) { userBid_ = bid; }

    unsigned Followed() const override { return kBidMade | kHandScored; }
    void BidMade(const Game& game, int seat, int ratedBid, int bid) override;
    void HandScored(const Game& game, bool gameOver) override;

  private:
    StatisticsFile& file_;
    Clock clock_;
    Statistics stats_;
    // The user's bid in the hand in play and its suggestion, kept as the bidding gave them:
    // by the time the hand is scored the next one is dealt.
    std::optional<UserBid> userBid_;
};

// The clock of the real world.
std::int64_t SecondsNow();

}  // namespace trickmere
