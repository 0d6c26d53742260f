// SPDX-License-Identifier: GPL-3.0-or-later
// A hand whose cards the user took back and played again is recorded as it was finally
// played: the tricks played again replace the ones taken back.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "played_game.h"
#include "records/hand_record.h"
#include "records/hand_recorder.h"

namespace trickmere::tests {
namespace {

// The events of a game's first hand, to be told again to a recorder in any order.
class Tape final : public GameObserver {
  public:
    void HandDealt(const Game& game) override {
        if (!done_)
            dealt_.emplace(game);
    }
    void BidMade(const Game& game, int seat, int rated, int bid) override {
        if (!done_)
            bids_.push_back([=](GameObserver& o) { o.BidMade(game, seat, rated, bid); });
    }
    void CardPlayed(const Game& game, int seat, Card card) override {
        if (!done_)
            cards_.push_back([=](GameObserver& o) { o.CardPlayed(game, seat, card); });
    }
    bool HandCompleted(const Game& game) override {
        if (!done_)
            completed_.emplace(game);
        done_ = true;
        return false;
    }

    // Tells the hand again; cards[i] is the i-th card of the hand told.
    void TellTo(GameObserver& o, const std::vector<int>& cards) const {
        o.HandDealt(*dealt_);
        for (const auto& bid : bids_)
            bid(o);
        for (const int i : cards)
            cards_[std::size_t(i)](o);
        o.HandCompleted(*completed_);
    }

  private:
    bool done_ = false;
    std::optional<Game> dealt_;
    std::optional<Game> completed_;
    std::vector<std::function<void(GameObserver&)>> bids_;
    std::vector<std::function<void(GameObserver&)>> cards_;
};

TEST(HandRecorder, TricksPlayedAgainAfterCardsTakenBackReplaceTheOnesTakenBack) {
    WinRateTable table;
    PlayedGame played(table, InteractiveOptions(), 3);
    Tape tape;
    played.Play(&tape);

    std::vector<int> straight(52);
    for (int i = 0; i < 52; ++i)
        straight[std::size_t(i)] = i;
    // Seven tricks, then back to the start of the fourth and on to the end.
    std::vector<int> takenBack(straight.begin(), straight.begin() + 28);
    takenBack.insert(takenBack.end(), straight.begin() + 12, straight.end());

    auto record = [&](const std::vector<int>& cards) {
        HandRecorder recorder(
            table, std::nullopt, [] { return std::int64_t(0); }, nullptr);
        tape.TellTo(recorder, cards);
        EXPECT_TRUE(recorder.LastHand());
        return recorder.LastHand() ? ReplayText(*recorder.LastHand()) : std::string();
    };
    const std::string once = record(straight);
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(record(takenBack), once);
}

}  // namespace
}  // namespace trickmere::tests
