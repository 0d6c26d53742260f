// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every interactive hand as it is played and, once it is played out, keeps it as the
// last hand (for saving elsewhere and for review) and writes it into the hands folder. A hand
// is recorded only when this run saw it dealt; training hands never are.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/game_observer.h"
#include "records/hand_record.h"
#include "records/hands_folder.h"
#include "storage/file_problem.h"

namespace trickmere {

struct WinRateTable;

class HandRecorder final : public GameObserver {
  public:
    using Clock = std::function<std::int64_t()>;
    using Reporter = std::function<void(const FileProblem& problem)>;

    // folder: where the records go; nothing when this run may not write there (another copy
    // holds the table's lock). table: the learned rates, read as each hand is dealt.
    HandRecorder(const WinRateTable& table, std::optional<HandsFolder> folder, Clock clock, Reporter report);

    // The last hand played out in this run, or in the run a resumed game was kept by.
    const std::optional<HandRecord>& LastHand() const { return last_; }
    // A kept game plays on: its last hand is the last hand again (it is not written out again).
    void SetLastHand(std::optional<HandRecord> record) { last_ = std::move(record); }
    // Called once a hand has been played out and kept.
    void SetHandKept(std::function<void()> kept) { kept_ = std::move(kept); }
    // Who plays seats 2 to 4 from now on: the learner (nothing), or Experts sampling from
    // ExpertSeatSeed(seed, seat). Told in each record, which replays with them.
    void SetExpertPlayers(std::optional<std::uint64_t> seed) { expertSeed_ = seed; }

    // The record of the hand in play so far; set again when a kept game plays on.
    const std::optional<HandRecord>& InPlay() const { return inPlay_; }
    void SetInPlay(std::optional<HandRecord> record) { inPlay_ = std::move(record); }

    unsigned Followed() const override { return kHandDealt | kBidMade | kCardPlayedAtTable | kHandCompleted; }
    void HandDealt(const Game& game) override;
    void BidMade(const Game& game, int seat, int ratedBid, int bid) override;
    void CardPlayed(const Game& game, int seat, Card card) override;
    bool HandCompleted(const Game& game) override;

  private:
    const WinRateTable& table_;
    std::optional<HandsFolder> folder_;
    Clock clock_;
    Reporter report_;
    std::optional<std::uint64_t> expertSeed_;
    std::function<void()> kept_;
    std::optional<HandRecord> inPlay_;
    std::optional<HandRecord> last_;
    bool writeFailing_ = false;
};

}  // namespace trickmere
