// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/computer_intelligence.h"

#include "core/game.h"
#include "learning/bidding.h"
#include "learning/win_rate_table.h"
#include "play/choosers.h"
#include "play/play_card.h"

namespace trickmere {

Card ComputerIntelligence::ChooseCard(Game& game, int seat, int position, bool& forced) {
    return ChooseForPosition(game, seat, position, forced);
}

// The qualified name reaches the free function; unqualified, the call would find this member. Led
// suit and trick number are read from game at the moment of the call.
void ComputerIntelligence::PlayCard(Game& game, int seat, const Card& card) {
    trickmere::PlayCard(game, seat, card, game.LedSuit, game.TrickNumber);
}

bool ComputerIntelligence::CheckSpadeHeavy(const Game& game, int seat) {
    return trickmere::CheckSpadeHeavy(game, table_, seat);
}

void ComputerIntelligence::CollectBids(Game& game) {
    trickmere::CollectBids(game, table_);
}

// table_ refers to the owner's table, the same object CollectBids and CheckSpadeHeavy pass on.
void ComputerIntelligence::UpdateWinRates(Game& game) {
    trickmere::UpdateWinRates(game, table_);
}

void ComputerIntelligence::HandCompleted(Game& game) {
    // The hook is optional, and calling an empty std::function would throw.
    if (handCompleted_)
        handCompleted_(game);
}

}  // namespace trickmere
