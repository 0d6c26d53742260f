// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/computer_player.h"

#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/game_view.h"
#include "play/nil_play.h"

namespace trickmere {

Choice ChooseAndNote(const Game& game, int seat, int position, GameView& view) {
    const Choice choice = ChooseCardWithNils(game.State, seat, position);
    if (choice.TopSpadeLed) {
        // Written in training too, where the silent view drops it: built without the heap.
        const std::string& name = game.Names[seat];
        const std::string_view rank = choice.Card.Rank().Name;
        char text[160];
        const int n = std::snprintf(text, sizeof text, "%.*s %.*s is highest spade", int(name.size()),
                                    name.data(), int(rank.size()), rank.data());
        if (n >= 0 && std::size_t(n) < sizeof text)
            view.LogInfo(std::string_view(text, std::size_t(n)));
        else
            view.LogInfo(name + " " + std::string(rank) + " is highest spade");
    }
    return choice;
}

std::optional<Card> ComputerPlayer::ChooseCard(const Game& game, int seat, int position, GameView& view) {
    return ChooseAndNote(game, seat, position, view).Card;
}

}  // namespace trickmere

namespace trickmere {

int ComputerPlayer::ChooseBid(const Game& game, int seat, int ratedBid, GameView&) {
    return LearnerBid(game.State, seat, ratedBid);
}

bool ComputerPlayer::ChooseBlindNil(const Game& game, int seat, GameView&) {
    return LearnerBidsBlindNil(game.State, seat);
}

}  // namespace trickmere
