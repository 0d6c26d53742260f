#include "play/play_card.h"

#include <algorithm>
#include <array>

#include "core/card_index.h"
#include "core/game.h"
#include "core/game_view.h"
#include "play/queries.h"
#include "play/suit_sets.h"

namespace trickmere {

namespace {

// voids = SuitUnion(voids, led), merged in a local buffer and written back once.
void RememberVoid(std::string& voids, std::string_view led) {
    if (led.size() == 1) {
        // One suit, as in every trick: it moves to the front, or is put there when new, and
        // mostly it was the newest void already and nothing changes.
        std::size_t at = 0;
        while (at < voids.size() && voids[at] != led[0])
            ++at;
        if (at == 0 && !voids.empty())
            return;
        if (at == voids.size()) {
            voids.insert(voids.begin(), led[0]);
        } else {
            std::rotate(voids.begin(), voids.begin() + std::ptrdiff_t(at),
                        voids.begin() + std::ptrdiff_t(at) + 1);
        }
        return;
    }
    std::array<char, 16> merged;
    if (voids.size() + led.size() > merged.size()) {
        voids = SuitUnion(voids, led);
        return;
    }
    std::size_t n = 0;
    for (char c : led)
        merged[n++] = c;
    for (char c : voids) {
        bool held = false;
        for (std::size_t i = 0; i < n; ++i)
            held |= merged[i] == c;
        if (!held)
            merged[n++] = c;
    }
    // Mostly the void was known already and the order stands.
    if (std::string_view(merged.data(), n) != voids)
        voids.assign(merged.data(), n);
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

    if (ledSuit.size() == 1 && card.Suit.Letter == ledSuit[0])
        return;

    // Failed to follow: spades are broken by a ruff, and the three other seats remember the void.
    if (IsSpade(game, card))
        game.SpadesBroken = true;
    std::string& partnerView = game.Players[player.Partner].PartnerVoids;
    std::string& nextView = game.Players[player.NextSeat].PrevVoids;
    std::string& prevView = game.Players[player.PrevSeat].NextVoids;
    RememberVoid(partnerView, ledSuit);
    RememberVoid(nextView, ledSuit);
    RememberVoid(prevView, ledSuit);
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
