// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table as one seat sees it, and the table made whole again from a sampled deal.
//
// What a seat may know: its own hand, every card played and by whom, the trick in progress,
// the bids and tricks, the suits each other seat has failed to follow, and the rules in force.
// Everything else about the other hands (their cards, their order, what the spade-strength
// test said of them) is blanked in the seat's copy of the table before anything reads it,
// and filled again from a sampled deal for each hand played out.

#include <array>
#include <cstdint>

#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "core/random.h"
#include "expert/deal_sampler.h"

namespace trickmere {

struct WinRateTable;

// A table of its own for playing hands out: it draws nothing, keeps no log and learns nothing.
class ScratchTable {
  public:
    ScratchTable();
    ScratchTable(const ScratchTable&) = delete;
    ScratchTable& operator=(const ScratchTable&) = delete;

    Game& Table() { return game_; }
    const Game& Table() const { return game_; }

    // Everything play reads, copied from another table.
    void CopyFrom(const Game& from);

  private:
    HeadlessView view_;
    StandInIntelligence ai_;
    Game game_;
};

// What seat has seen of the hand in play.
TableSight SightOf(const Game& game, int seat);

// The table as seat sees it: a copy with every other seat's cards taken away.
void BlankOtherHands(const Game& game, int seat, Game& into);

// Gives each other seat of a blanked table its cards from deal (its unplayed cards; the
// cards it played stay as the table saw them), sorted as a deal sorts them with a block
// order for its side suits drawn from rng, and runs the spade-strength test on each.
void FillOtherHands(Game& table, int seat, const SampledDeal& deal, const WinRateTable& rates, Random& rng);

}  // namespace trickmere
