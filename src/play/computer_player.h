// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer at a seat: the choosers for its cards, the rated bid for its bid.

#include <optional>

#include "core/seat_player.h"
#include "play/choosers.h"

namespace trickmere {

// The chooser's choice for seat at position 1..4, its top-spade lead noted in view's log as
// "<seat's name> <rank> is highest spade".
Choice ChooseAndNote(const Game& game, int seat, int position, GameView& view);

class ComputerPlayer final : public SeatPlayer {
  public:
    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView& view) override;
    int ChooseBid(const Game&, int, int ratedBid, GameView&) override { return ratedBid; }
};

}  // namespace trickmere
