// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and recording a card never touches the heap: training plays millions of them.

#include <gtest/gtest.h>

#include "core/card_index.h"
#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "play/choosers.h"
#include "play/play_card.h"
#include "support/allocation_counter.h"

namespace trickmere::tests {
namespace {

// Counts only what choosing and recording a card allocate, not the deal around them.
long allocations = 0;

class CountingIntelligence : public Intelligence {
  public:
    Card ChooseCard(Game& game, int seat, int position, bool& forced) override {
        const long before = Allocations();
        const Card card = ChooseForPosition(game, seat, position, forced);
        allocations += Allocations() - before;
        return card;
    }
    void PlayCard(Game& game, int seat, const Card& card) override {
        const long before = Allocations();
        trickmere::PlayCard(game, seat, card, game.LedSuit, game.TrickNumber);
        allocations += Allocations() - before;
    }
    bool CheckSpadeHeavy(const Game& game, int seat) override {
        return game.Players[std::size_t(seat)].FirstNonSpade >= 6;
    }
    void CollectBids(Game&) override {}
    void UpdateWinRates(Game& game) override {
        for (int s = 1; s <= kSeats; ++s)
            LeaveTrick(game, game.Trick[std::size_t(s)].DeckIndex);
    }
};

// Writes the log entries somewhere, as the board does, without allocating itself.
class LoggingView : public SilentView {
  public:
    void LogInfo(std::string_view text) override { characters += long(text.size()); }
    long characters = 0;
};

TEST(NoAllocation, ChoosingAndPlayingAllocateNothing) {
    LoggingView view;
    CountingIntelligence ai;
    Game game(view, ai, Random(7));
    for (int deal = 1; deal <= 500; ++deal) {
        game.Options.LowestClubFirst = deal % 2 == 0;
        NewDeal(game);
        game.Leader = game.FirstLeader = std::uint8_t(deal % 4 + 1);
        game.TrickNumber = 1;
        game.NewGame = game.NewHand = false;
        for (int trick = 1; trick <= kHandSize; ++trick)
            PlayTrick(game);
    }
    EXPECT_GT(view.characters, 0);  // the highest-spade note was written along the way
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace trickmere::tests
