// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/computer_player.h"

#include "core/game.h"
#include "play/legal_cards.h"
#include "play/nil_play.h"

namespace trickmere {

// Answers for a computer seat, and for the suggestions and legality of cards, by handing the table
// state to free functions. Neither class keeps state, and both choose through ChooseCardWithNils,
// so suggestion and computer play agree on equal arguments.
Choice ComputerPlayer::ChooseCard(const Game& game, int seat, int position) {
    return ChooseCardWithNils(game.State, seat, position);
}

int ComputerPlayer::ChooseBid(const Game& game, int seat, int ratedBid) {
    return LearnerBid(game.State, seat, ratedBid);
}

bool ComputerPlayer::ChooseBlindNil(const Game& game, int seat) {
    return LearnerBidsBlindNil(game.State, seat);
}

Choice RuleListSuggestions::Suggest(const TableState& state, int seat, int position) const {
    return ChooseCardWithNils(state, seat, position);
}

// The suggestion must belong to this same state, seat and position, since a forced one becomes the
// whole legal set.
CardSet RuleListSuggestions::Legal(const TableState& state, int seat, int position, const Choice& suggestion) const {
    return LegalCards(state, seat, position, suggestion);
}

}  // namespace trickmere
