// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the table plays on exactly as the original: played out by the choosers alone from
// any card of a hand, it ends where the step function ends that hand.

#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/learner.h"
#include "core/observer_list.h"
#include "core/step.h"
#include "play/computer_player.h"
#include "play/playout.h"
#include "support/hand_end.h"

namespace trickmere::tests {
namespace {

// Keeps a copy of the state as it stands after the given card of the hand.
class CopyAt final : public GameObserver {
  public:
    explicit CopyAt(int card) : card_(card) {}
    void CardPlayed(const Game& game, int, Card) override {
        if (++played_ == card_)
            copy = game.State;
    }
    std::optional<TableState> copy;

  private:
    int card_;
    int played_ = 0;
};

TEST(PlayOut, ACopyPlayedOutEndsWhereTheGameEndsTheHand) {
    NoLearning learning;
    ComputerPlayer computer;
    const SeatArray<SeatPlayer*> players{{&computer, &computer, &computer, &computer}};
    for (const int card : {1, 2, 4, 21, 26, 51, 52}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", after card " << card);
            CopyAt observer(card);
            HandEnd end;
            ObserverList observers;
            observers.Add(&observer);
            observers.Add(&end);
            StepContext context{learning, nullptr, &observers};
            Game game{Random(seed)};
            game.State.Options.LowestClubFirst = seed % 2 == 0;
            NewDeal(game, context);
            PlayToEnd(game, context, players, Input::Begin(), [](const EventList&) {});
            ASSERT_TRUE(observer.copy.has_value());
            ASSERT_TRUE(end.State.has_value());
            TableState copy = *observer.copy;
            PlayOutHand(copy);
            EXPECT_TRUE(copy == *end.State);
            // A finished hand is left as it is.
            PlayOutHand(copy);
            EXPECT_TRUE(copy == *end.State);
        }
    }
}

}  // namespace
}  // namespace trickmere::tests
