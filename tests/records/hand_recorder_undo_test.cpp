// SPDX-License-Identifier: GPL-3.0-or-later
// A hand whose cards the user took back and played again is recorded as it was finally
// played: the tricks played again replace the ones taken back. A hand played on by another
// recorder from what the first held in the middle of it is recorded as the hand never stopped.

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
    // The deal, the bids and the hand's first cards, without its end.
    void TellBeginning(GameObserver& o, int cards) const {
        o.HandDealt(*dealt_);
        for (const auto& bid : bids_)
            bid(o);
        for (int i = 0; i < cards; ++i)
            cards_[std::size_t(i)](o);
    }
    // The hand's cards from the first-th on, and its end.
    void TellRest(GameObserver& o, int first) const {
        for (int i = first; i < 52; ++i)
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

TEST(HandRecorder, PlayedOnFromTheRecordInPlayItWritesTheHandAsNeverStopped) {
    WinRateTable table;
    PlayedGame played(table, InteractiveOptions(), 5);
    Tape tape;
    played.Play(&tape);
    const auto clock = [] { return std::int64_t(0); };

    HandRecorder whole(table, std::nullopt, clock, nullptr);
    tape.TellRest(whole, 52);  // nothing: it saw no deal
    EXPECT_FALSE(whole.LastHand());
    tape.TellBeginning(whole, 0);
    tape.TellRest(whole, 0);
    ASSERT_TRUE(whole.LastHand());

    // Before any card, within a trick, between tricks, before the last card.
    for (const int cut : {0, 1, 4, 27, 51}) {
        SCOPED_TRACE(std::to_string(cut) + " cards played");
        HandRecorder first(table, std::nullopt, clock, nullptr);
        tape.TellBeginning(first, cut);
        HandRecorder then(table, std::nullopt, clock, nullptr);
        then.SetInPlay(first.InPlay());
        tape.TellRest(then, cut);
        ASSERT_TRUE(then.LastHand());
        EXPECT_EQ(*then.LastHand(), *whole.LastHand());
    }
}

}  // namespace
}  // namespace trickmere::tests

namespace trickmere::tests {
namespace {

// Training hands are never written, so none is kept up as it is played; but the game the user
// starts after training, whose first deal still sees the training game's flags, is recorded
// from that deal on.
TEST(HandRecorder, ATrainingGameIsNotRecordedButTheGameAfterItIs) {
    WinRateTable table;
    HandRecorder recorder(table, std::nullopt, [] { return std::int64_t(0); }, nullptr);
    struct InPlayAtEachCard final : GameObserver {
        HandRecorder& recorder;
        int cards = 0, recorded = 0, hands = 0;
        int handsToPlay = 0;  // training plays on until it is stopped
        explicit InPlayAtEachCard(HandRecorder& r) : recorder(r) {}
        void HandDealt(const Game& g) override { recorder.HandDealt(g); }
        void BidMade(const Game& g, int seat, int rated, int bid) override { recorder.BidMade(g, seat, rated, bid); }
        void CardPlayed(const Game& g, int seat, Card card) override {
            recorder.CardPlayed(g, seat, card);
            ++cards;
            recorded += recorder.InPlay().has_value();
        }
        bool HandCompleted(const Game& g) override {
            const bool goOn = recorder.HandCompleted(g);
            return goOn && (handsToPlay == 0 || ++hands < handsToPlay);
        }
    } watch(recorder);

    RuleOptions training = InteractiveOptions();
    training.HumanPlays = false;
    PlayedGame played(table, training, 8);
    watch.handsToPlay = 5;
    played.Play(&watch);
    EXPECT_GT(watch.cards, 4 * kDeckSize);
    EXPECT_EQ(watch.recorded, 0);
    EXPECT_FALSE(recorder.LastHand());

    watch.cards = watch.recorded = 0;
    watch.handsToPlay = 0;
    played.game.State.Options = InteractiveOptions();
    played.Play(&watch);
    EXPECT_GT(watch.cards, 0);
    EXPECT_EQ(watch.recorded, watch.cards);
    EXPECT_TRUE(recorder.LastHand());
}

}  // namespace
}  // namespace trickmere::tests
