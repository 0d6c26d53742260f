// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Expert: a computer player that plays each choice out. For a card, it deals the cards it
// cannot see many times over, consistently with everything its seat has seen, plays every
// card it may choose to the end of the hand on each deal with the rule-list choosers at every
// seat, and takes the card worth most on average to its team. For a bid, it plays the hand out
// on each deal and takes the bid worth most against what its team took.
//
// It sees only what its seat sees: the other hands are blanked before it reads the table. Its
// dealing is seeded by its own seed and by what it has seen, so the same sight and seed give
// the same choice, whatever it chose before.

#include <cstdint>
#include <vector>

#include "core/cards.h"
#include "expert/bid_choice.h"
#include "expert/seat_sight.h"

namespace trickmere {

struct Game;
struct WinRateTable;

struct ExpertStrength {
    // The deals sampled for a card; every card it may play is played out on each.
    int CardDeals = 200;
    // The deals sampled for a bid, each played out once.
    int BidDeals = 400;
};

class ExpertPlayer {
  public:
    ExpertPlayer(const WinRateTable& rates, std::uint64_t seed, ExpertStrength strength = {});
    ExpertPlayer(const ExpertPlayer&) = delete;
    ExpertPlayer& operator=(const ExpertPlayer&) = delete;

    // The card seat plays at position 1..4 of the trick in progress. When the first-trick club
    // rule fixes the card, that card, with forced set.
    Card ChooseCard(const Game& game, int seat, int position, bool& forced);
    // The seat's bid, 0..13.
    int ChooseBid(const Game& game, int seat);

  private:
    const WinRateTable& rates_;
    std::uint64_t seed_;
    ExpertStrength strength_;
    // The table as the seat sees it, one deal of it, and that deal played out.
    ScratchTable seen_, sample_, work_;
    std::vector<BidSample> bidSamples_;
};

// The cards seat may play at position 1..4: the led suit when it holds it; on a lead, no
// spade before spades are broken while it holds another suit. Bits of hand positions 1..13.
std::uint16_t LegalPositions(const Game& game, int seat, int position);

}  // namespace trickmere
