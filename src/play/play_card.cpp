// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_card.h"

#include <algorithm>

#include "core/card_index.h"
#include "core/game.h"
#include "core/game_view.h"
#include "play/hand_bits.h"
#include "play/queries.h"
#include "play/suit_sets.h"

namespace trickmere {

namespace {

// voids = SuitUnion(voids, led), and its index kept with it. The sets hold each letter once, so
// one led suit simply moves to the front, or is put there when new.
// ledBit is the led suit's bit (see SuitBitOf), worked out once for the three seats.
void RememberVoid(const Game& game, std::string& voids, std::uint8_t& index, std::string_view led,
                  SuitBits ledBit) {
    if (led.size() != 1) {
        voids = SuitUnion(voids, led);
        index = SuitBitsOfLetters(game, voids);
        return;
    }
    std::size_t at = 0;
    while (at < voids.size() && voids[at] != led[0])
        ++at;
    if (at == voids.size()) {
        voids.insert(voids.begin(), led[0]);
        index |= ledBit;
    } else if (at > 0) {
        std::rotate(voids.begin(), voids.begin() + std::ptrdiff_t(at),
                    voids.begin() + std::ptrdiff_t(at) + 1);
    }
}

// Failed to follow: spades are broken by a ruff, and the three other seats remember the void.
// Apart from PlayCard, whose every call would otherwise set up for this rarer work.
void RememberFailure(Game& game, const Player& player, const Card& card, std::string_view ledSuit) {
    if (IsSpade(game, card))
        game.SpadesBroken = true;
    Player& partner = game.Players[player.Partner];
    Player& next = game.Players[player.NextSeat];
    Player& prev = game.Players[player.PrevSeat];
    const SuitBits ledBit = ledSuit.size() == 1 ? SuitBitOf(game, ledSuit[0]) : SuitBits(0);
    RememberVoid(game, partner.PartnerVoids, partner.PartnerVoidSuits, ledSuit, ledBit);
    RememberVoid(game, next.PrevVoids, next.PrevVoidSuits, ledSuit, ledBit);
    RememberVoid(game, prev.NextVoids, prev.NextVoidSuits, ledSuit, ledBit);
}

}  // namespace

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
    game.Gone &= ~GoneBit(card.DeckIndex);
    MarkPlayed(player, card.HandPos);
    player.OnlySpades = HasOnlySpades(game, seat);

    if (ledSuit.size() != 1 || card.Suit.Letter != ledSuit[0])
        RememberFailure(game, player, card, ledSuit);
}

bool HasOnlySpades(const Game& game, int seat) {
    // The suits of the unplayed cards are exactly the spade letter. A card without a suit letter
    // counts as a suit of its own every time it occurs.
    const char trump = game.Trump();
    const auto& hand = game.Players[std::size_t(seat)].Hand;
    if (trump == 0) {
        // No suit table: only a lone unplayed card without a letter matches the empty letter.
        int unplayed = 0;
        bool lettered = false;
        for (int k = 1; k <= kHandSize; ++k) {
            const Card& c = hand[std::size_t(k)];
            unplayed += !c.Played;
            lettered |= (!c.Played) & (c.Suit.Letter != 0);
        }
        return unplayed == 1 && !lettered;
    }
    // An unplayed side card in the hand's index answers at once.
    if (game.Players[std::size_t(seat)].Held >> 16)
        return false;
    // From the far end, where a sorted hand keeps its side suits: an unplayed side card there
    // answers at once.
    bool any = false;
    for (int k = kHandSize; k >= 1; --k) {
        const Card& c = hand[std::size_t(k)];
        if (c.Played)
            continue;
        if (c.Suit.Letter != trump)
            return false;
        any = true;
    }
    return any;
}

}  // namespace trickmere
