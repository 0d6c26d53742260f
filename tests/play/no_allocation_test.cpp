// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and recording a card never touches the heap: training plays millions of them.

#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/learner.h"
#include "core/trick.h"
#include "play/computer_player.h"
#include "support/allocation_counter.h"

namespace trickmere::tests {
namespace {

// Five spades or more: the top-spade note gets written.
class LongSpades final : public Learner {
  public:
    bool CheckSpadeHeavy(const TableState& state, int seat) const override {
        return FirstNonSpade(state.Players[seat]) >= 6;
    }
    int RateHand(const TableState&, int) const override { return 0; }
    void UpdateWinRates(const TableState&) override {}
};

// Takes the log entries, without allocating itself: handing one up must not allocate either.
class LoggingView : public SilentView {
  public:
    void LogInfo(const LogEntry& entry) override { entries += std::get<TopSpadeLead>(entry).Rank > 0; }
    long entries = 0;
};

TEST(NoAllocation, ChoosingAndPlayingAllocateNothing) {
    LoggingView view;
    LongSpades learner;
    ComputerPlayer computer;
    GameContext context{view, learner, {&computer, &computer, &computer, &computer}};
    Game game(Random(7));
    TableState& state = game.State;
    long allocations = 0;
    for (int deal = 1; deal <= 500; ++deal) {
        state.Options.LowestClubFirst = deal % 2 == 0;
        NewDeal(game, context);
        state.Leader = state.FirstLeader = std::uint8_t(deal % 4 + 1);
        state.TrickNumber = 1;
        state.NewGame = state.NewHand = false;
        // Counts only the hand's play, not the deal before it.
        const long before = Allocations();
        for (int trick = 1; trick <= kHandSize; ++trick)
            PlayTrick(game, context);
        allocations += Allocations() - before;
    }
    EXPECT_GT(view.entries, 0);  // the highest-spade note was written along the way
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace trickmere::tests
