// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who plays a seat: the computer, or the human through the board. The game loop asks the
// seat's player for its card and its bid and does not care which it is.

#include <optional>

#include "core/cards.h"

namespace trickmere {

struct Game;
class GameView;

class SeatPlayer {
  public:
    virtual ~SeatPlayer() = default;

    // The card seat plays at position 1..4 of the trick in progress, one of its unplayed
    // cards. Nothing when the hand was abandoned while it waited.
    virtual std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView& view) = 0;
    // The seat's bid, given the bid its hand's rates add up to.
    virtual int ChooseBid(const Game& game, int seat, int ratedBid, GameView& view) = 0;
    // Asked before the bidding, only when the seat may bid Blind Nil (BlindNilAllowed), and
    // before it has looked at its cards: true bids Blind Nil.
    virtual bool ChooseBlindNil(const Game&, int /*seat*/, GameView&) { return false; }
};

}  // namespace trickmere
