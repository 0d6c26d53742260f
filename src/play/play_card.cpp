// STUB until the play memory lands: marks the card played.
#include "play/play_card.h"

#include "core/game.h"
#include "core/game_view.h"

namespace trickmere {

void PlayCard(Game& game, int seat, const Card& card, std::string_view, int trickNumber) {
    if (game.Interactive) game.View.ShowPlayedCard(seat, card, trickNumber);
    auto& deck = game.Deck[card.DeckIndex];
    deck.Played = true;
    deck.PlayedBy = std::uint8_t(seat);
    deck.InTrick = true;
    game.Players[std::size_t(seat)].Hand[card.HandPos].Played = true;
}

bool HasOnlySpades(const Game&, int) { return false; }

}  // namespace trickmere
