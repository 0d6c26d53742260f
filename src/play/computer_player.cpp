// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/computer_player.h"

#include "core/game.h"
#include "play/legal_cards.h"

namespace trickmere {

Choice ComputerPlayer::ChooseCard(const Game& game, int seat, int position) {
    return ChooseForPosition(game.State, seat, position);
}

Choice RuleListSuggestions::Suggest(const TableState& state, int seat, int position) const {
    return ChooseForPosition(state, seat, position);
}

CardSet RuleListSuggestions::Legal(const TableState& state, int seat, int position, const Choice& suggestion) const {
    return LegalCards(state, seat, position, suggestion);
}

}  // namespace trickmere
