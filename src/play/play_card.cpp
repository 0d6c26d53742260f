#include "play/play_card.h"

#include "core/game.h"
#include "core/game_view.h"
#include "play/queries.h"
#include "play/suit_sets.h"

namespace trickmere {

void PlayCard(Game& game, int seat, const Card& card, std::string_view ledSuit, int trickNumber) {
    Player& player = game.Players[std::size_t(seat)];

    // The card on the table, and its place in the hand (or a card back) emptied.
    if (game.Interactive)
        game.View.ShowPlayedCard(seat, card, trickNumber);

    // Gone from the hand, remembered as played by seat and as lying in this trick.
    Card& master = game.Deck[card.DeckIndex];
    master.Played = true;
    master.PlayedBy = std::uint8_t(seat);
    master.InTrick = true;
    player.Hand[card.HandPos].Played = true;
    player.OnlySpades = HasOnlySpades(game, seat);

    if (std::string_view(&card.Suit.Letter, 1) == ledSuit)
        return;

    // Failed to follow: spades are broken by a ruff, and the three other seats remember the void.
    if (IsSpade(game, card))
        game.SpadesBroken = true;
    std::string& partnerView = game.Players[player.Partner].PartnerVoids;
    std::string& nextView = game.Players[player.NextSeat].PrevVoids;
    std::string& prevView = game.Players[player.PrevSeat].NextVoids;
    partnerView = SuitUnion(partnerView, ledSuit);
    nextView = SuitUnion(nextView, ledSuit);
    prevView = SuitUnion(prevView, ledSuit);
}

bool HasOnlySpades(const Game& game, int seat) {
    std::string suits;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = game.Players[std::size_t(seat)].Hand[std::size_t(k)];
        if (!c.Played && !HasSuit(suits, c.Suit.Letter))
            suits.push_back(c.Suit.Letter);
    }
    return suits == SpadeSet(game);
}

}  // namespace trickmere
