// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer at a seat: the choosers for its cards (with the nil roles while a nil stands),
// the rated bid for its bid.

#include <optional>

#include "core/seat_player.h"
#include "play/choosers.h"

namespace trickmere {

// The chooser's choice (ChooseCardWithNils) for seat at position 1..4, its top-spade lead noted in view's log as
// "<seat's name> <rank> is highest spade".
Choice ChooseAndNote(const Game& game, int seat, int position, GameView& view);

class ComputerPlayer final : public SeatPlayer {
  public:
    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView& view) override;
    // The rated bid, or under the nil rule the nil decision's (LearnerBid).
    int ChooseBid(const Game& game, int seat, int ratedBid, GameView& view) override;
    bool ChooseBlindNil(const Game& game, int seat, GameView& view) override;
};

}  // namespace trickmere
