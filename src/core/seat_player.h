// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer at a seat: what it answers when the step function asks the seat for its card or
// its bid. It reads only the game it is given, so a copy of the game asked again answers the
// same.

#include "core/choice.h"

namespace trickmere {

struct Game;

class SeatPlayer {
  public:
    virtual ~SeatPlayer() = default;

    // The card seat plays at position 1..4 of the trick in progress, one of its unplayed cards.
    virtual Choice ChooseCard(const Game& game, int seat, int position) = 0;
    // The seat's bid, given the bid its hand's rates add up to.
    virtual int ChooseBid(const Game& game, int seat, int ratedBid) = 0;
    // Asked before the bidding, only when the seat may bid Blind Nil (BlindNilAllowed), and
    // before it has looked at its cards: true bids Blind Nil.
    virtual bool ChooseBlindNil(const Game&, int /*seat*/) { return false; }
};

}  // namespace trickmere
