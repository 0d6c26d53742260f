// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/computer_player.h"

#include "core/game.h"
#include "core/game_view.h"

namespace trickmere {

Choice ChooseAndNote(const Game& game, int seat, int position, GameView& view) {
    const Choice choice = ChooseForPosition(game.State, seat, position);
    // Told in training too, where the silent view drops it: a plain value, no text, no heap.
    if (choice.TopSpadeLed)
        view.LogInfo(TopSpadeLead{seat, choice.Card.RankIndex()});
    return choice;
}

std::optional<Card> ComputerPlayer::ChooseCard(const Game& game, int seat, int position, GameView& view) {
    return ChooseAndNote(game, seat, position, view).Card;
}

}  // namespace trickmere
