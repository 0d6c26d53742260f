// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer at a seat: the choosers for its cards (with the nil roles while a nil stands),
// the rated bid for its bid; and the same rule lists as the step function's suggestion for the
// user.

#include "core/seat_player.h"
#include "core/step.h"
#include "play/choosers.h"

namespace trickmere {

class ComputerPlayer final : public SeatPlayer {
  public:
    // The chooser's choice (ChooseCardWithNils) for seat at position 1..4.
    Choice ChooseCard(const Game& game, int seat, int position) override;
    // The rated bid, or under the nil rule the nil decision's (LearnerBid).
    int ChooseBid(const Game& game, int seat, int ratedBid) override;
    bool ChooseBlindNil(const Game& game, int seat) override;
};

class RuleListSuggestions final : public CardRules {
  public:
    Choice Suggest(const TableState& state, int seat, int position) const override;
    CardSet Legal(const TableState& state, int seat, int position, const Choice& suggestion) const override;
};

}  // namespace trickmere
