// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dealing the cards a seat cannot see. Given what one seat knows of a hand (its own cards,
// every card played and by whom, the suits each seat has shown it holds none of), a sampler
// hands out the unseen cards to the other three seats at random, each deal consistent with
// all of it and equally likely among all such deals. It never rejects a draw: the number of
// ways to finish the deal from every point is counted once, up front, and each draw follows
// those counts.

#include <array>
#include <cstdint>

#include "core/cards.h"
#include "core/random.h"
#include "core/seats.h"

namespace trickmere {

// What one seat has seen of the hand in play.
struct TableSight {
    int Seat = 0;               // whose eyes
    CardSet Own = 0;            // the seat's thirteen cards, played or not
    SeatArray<CardSet> Played;  // the cards each seat has played this hand
    SeatArray<SuitSet> Voids;   // the suits each seat is known to hold none of
};

// The unplayed cards of every seat in one deal, by seat; the viewer's own entry is its own
// unplayed cards.
using SampledDeal = SeatArray<CardSet>;

class DealSampler {
  public:
    // Which facts of the sight had to be set aside before any deal fitted. A sight taken
    // from a real game always fits whole; a made-up one may not, and the sampler then still
    // deals, first forgetting that every seat was dealt a spade, then the voids too.
    enum class Relaxed { Nothing, SpadeDealt, Voids };

    explicit DealSampler(const TableSight& sight);

    SampledDeal Draw(Random& rng) const;

    Relaxed SetAside() const { return relaxed_; }
    // The cards the other three seats hold between them.
    CardSet Unseen() const { return unseen_; }

  private:
    static constexpr int kOthers = 3;
    static constexpr int kMaxHeld = 13;

    // The ways to deal suits level.. of the fixed suit order when the first two others can
    // still take a and b cards (the third takes the rest).
    using Ways = std::array<std::array<double, kMaxHeld + 1>, kMaxHeld + 1>;

    bool Count(bool spadeDealt, bool voids);
    // May other o take take cards of suit s under the rules counted with?
    bool Allowed(int o, int s, int take) const;

    std::array<int, kOthers> seats_{};    // the other seats, in seat order
    std::array<int, kOthers> holding_{};  // how many cards each still holds
    std::array<SuitSet, kOthers> voids_{};
    std::array<bool, kOthers> owesSpade_{};  // dealt a spade, none played yet
    std::array<CardSet, kSuitCount> suitUnseen_{};
    std::array<int, 5> remaining_{};  // unseen cards in suits level..3
    std::array<Ways, 5> ways_{};
    CardSet unseen_ = 0;
    SampledDeal fixed_{};  // the viewer's own unplayed cards
    bool useSpadeDealt_ = true;
    bool useVoids_ = true;
    Relaxed relaxed_ = Relaxed::Nothing;
};

}  // namespace trickmere
