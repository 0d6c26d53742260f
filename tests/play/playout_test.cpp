// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the table plays on exactly as the original: played out by the choosers alone from
// any card of a hand, it ends where the game loop ends that hand.

#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_observer.h"
#include "core/game_view.h"
#include "core/learner.h"
#include "play/computer_player.h"
#include "play/playout.h"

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
    SilentView view;
    NoLearning learning;
    ComputerPlayer computer;
    for (const int card : {1, 2, 4, 21, 26, 51, 52}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", after card " << card);
            CopyAt observer(card);
            GameContext context{view, learning, {&computer, &computer, &computer, &computer}, &observer};
            Game game{Random(seed)};
            game.State.Options.LowestClubFirst = seed % 2 == 0;
            game.State.NewGame = true;
            NewDeal(game, context);
            for (int trick = 1; trick <= kHandSize; ++trick)
                PlayTrick(game, context);
            ASSERT_TRUE(observer.copy.has_value());
            TableState copy = *observer.copy;
            PlayOutHand(copy);
            EXPECT_TRUE(copy == game.State);
            // A finished hand is left as it is.
            PlayOutHand(copy);
            EXPECT_TRUE(copy == game.State);
        }
    }
}

}  // namespace
}  // namespace trickmere::tests
