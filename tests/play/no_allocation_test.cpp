// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and recording a card never touches the heap: training plays millions of them.

#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/step.h"
#include "core/trick.h"
#include "play/computer_player.h"
#include "play/long_spades.h"
#include "support/allocation_counter.h"

namespace trickmere::tests {
namespace {

// Reads the count as the hand is completed, before the next deal, and ends the game there.
class HandEndCount final : public GameObserver {
  public:
    bool HandCompleted(const Game&) override {
        At = Allocations();
        return false;
    }
    long At = 0;
};

TEST(NoAllocation, ChoosingAndPlayingAllocateNothing) {
    LongSpades learner;
    ComputerPlayer computer;
    HandEndCount handEnd;
    // The events go somewhere, as the board's do, into room made before the play.
    EventList events;
    events.Events.reserve(64);
    StepContext context{learner, nullptr, &handEnd, &events};
    Game game(Random(7));
    TableState& state = game.State;
    long allocations = 0;
    long notes = 0;
    for (int deal = 1; deal <= 500; ++deal) {
        state.Options.LowestClubFirst = deal % 2 == 0;
        NewDeal(game, context);
        state.Leader = state.FirstLeader = std::uint8_t(deal % 4 + 1);
        state.TrickNumber = 1;
        game.Step = StepPosition{Stage::TrickStart, SetUp::None};
        events.Clear();
        // Counts only the hand's play, not the deal before it or after it.
        const long before = Allocations();
        for (Awaiting a = Advance(game, Input::Ask(), context); a.What == Awaiting::Kind::Card;) {
            for (const GameEvent& e : events.Events)
                notes += e.Kind == EventKind::TopSpadeLed;
            events.Clear();
            a = Advance(game, Input::CardOf(computer.ChooseCard(game, a.Seat, a.Position)), context);
        }
        for (const GameEvent& e : events.Events)
            notes += e.Kind == EventKind::TopSpadeLed;
        allocations += handEnd.At - before;
    }
    EXPECT_GT(notes, 0);  // the highest-spade note was written along the way
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace trickmere::tests
