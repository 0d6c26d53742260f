// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/intelligence.h"

#include "core/card_index.h"
#include "core/game.h"
#include "core/game_view.h"

namespace trickmere {

// Picks a card in one scan of the hand, records the play in both the deck's master card and the
// seat's hand, and hands the finished trick's cards to LeaveTrick. ChooseCard marks nothing, so
// without PlayCard after it the same card would be found again.
Card StandInIntelligence::ChooseCard(Game& game, int seat, int /*position*/, bool& /*forced*/) {
    const Player& p = game.Players[std::size_t(seat)];
    const char led = game.LedSuit.empty() ? 0 : game.LedSuit[0];
    const Card* first = nullptr;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = p.Hand[std::size_t(k)];
        if (c.Played)
            continue;
        if (c.Suit.Letter == led)
            return c;
        // Only a fallback: with a club at position 1 and hearts led, a heart at 5 is still
        // returned.
        if (!first)
            first = &c;
    }
    return first ? *first : Card{};
}

void StandInIntelligence::PlayCard(Game& game, int seat, const Card& card) {
    if (game.Interactive)
        game.View.ShowPlayedCard(seat, card, game.TrickNumber);
    Card& master = game.Deck[card.DeckIndex];
    master.Played = true;
    master.PlayedBy = std::uint8_t(seat);
    master.InTrick = true;
    game.Gone &= ~GoneBit(card.DeckIndex);
    // HandPos must be the card's place in this seat's hand.
    MarkPlayed(game.Players[std::size_t(seat)], card.HandPos);
}

void StandInIntelligence::UpdateWinRates(Game& game) {
    for (int seat = 1; seat <= kSeats; ++seat)
        LeaveTrick(game, game.Trick[std::size_t(seat)].DeckIndex);
}

}  // namespace trickmere
