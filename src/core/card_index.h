// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Indexes kept beside the card tables, so that the card choosers' questions (can it follow,
// which suit is shortest, which card is lowest, is it a master) are bit operations rather
// than walks over card records. The card indexes have a 16-bit lane per suit number n (lane
// n - 1); the voids index has a bit per suit number.
//
// Whatever writes the cards, their marks or the voids keeps the indexes: the deal, PlayCard,
// the end of a trick, and IndexHand / IndexDeck / IndexVoids for code that lays them out by
// hand (the replayer, tests). The sanitizer build proves them against the tables wherever the
// choosers read them.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/game.h"
#include "core/player.h"

namespace trickmere {

// ---------------------------------------------------------------------------------------
// A hand's unplayed cards (Player::Held)
// ---------------------------------------------------------------------------------------
// Bit k of lane n - 1 stands for an unplayed card of suit n at hand position k. A blank
// place (a hand of fewer than 13 cards) belongs to no lane.

constexpr std::uint64_t HeldBit(int suitNumber, int position) {
    return suitNumber >= 1 && suitNumber <= 4 ? std::uint64_t(1) << (16 * (suitNumber - 1) + position) : 0;
}

// The index as the hand's cards stand.
std::uint64_t HeldIndexOf(const Player& player);

inline void IndexHand(Player& player) {
    player.Held = HeldIndexOf(player);
}

// Whether each suit's cards fall in value from one hand position to the next, as the sort
// leaves them. The choosers rely on it: a suit's last unplayed card is its lowest.
bool SuitsFallInHandOrder(const Player& player);

// In the checking build: stops the program when the index does not match the hand, or the
// hand is out of order.
inline void CheckHandIndex([[maybe_unused]] const Player& player) {
#ifdef TRICKMERE_CHECK_CARD_INDEX
    if (player.Held != HeldIndexOf(player)) {
        std::fprintf(stderr, "%s: the hand's index does not match its cards\n", player.Name.c_str());
        std::abort();
    }
    if (!SuitsFallInHandOrder(player)) {
        std::fprintf(stderr, "%s: a suit of the hand is out of order\n", player.Name.c_str());
        std::abort();
    }
#endif
}

// Marks the card at position as played, in the hand and in the index.
inline void MarkPlayed(Player& player, int position) {
    Card& card = player.Hand[std::size_t(position)];
    card.Played = true;
    player.Held &= ~HeldBit(card.Suit.Number, position);
}

// ---------------------------------------------------------------------------------------
// The cards gone in earlier tricks (Game::Gone)
// ---------------------------------------------------------------------------------------
// Bit r of lane n - 1 stands for Deck((n - 1) * 13 + r), the card of suit n and rank r, when
// it is played and no longer lies in the trick in progress.

inline constexpr auto kGoneBits = [] {
    std::array<std::uint64_t, kDeckSize + 1> bits{};
    for (int n = 1; n <= kDeckSize; ++n)
        bits[std::size_t(n)] = std::uint64_t(1) << (16 * ((n - 1) / 13) + (n - 1) % 13 + 1);
    return bits;
}();

// Looked up rather than computed: it is asked on every play and at the end of every trick.
constexpr std::uint64_t GoneBit(int deckIndex) {
    return deckIndex >= 1 && deckIndex <= kDeckSize ? kGoneBits[std::size_t(deckIndex)] : 0;
}

// The index as the deck's marks stand.
std::uint64_t GoneIndexOf(const Game& game);

void IndexDeck(Game& game);

// In the checking build: stops the program when the index does not match the deck.
inline void CheckDeckIndex([[maybe_unused]] const Game& game) {
#ifdef TRICKMERE_CHECK_CARD_INDEX
    if (game.Gone != GoneIndexOf(game)) {
        std::fputs("the index of cards gone does not match the deck\n", stderr);
        std::abort();
    }
#endif
}

// The card leaves the trick in progress: gone, from now on, for the choosers.
void LeaveTrick(Game& game, int deckIndex);

// ---------------------------------------------------------------------------------------
// A seat's known voids (Player::NextVoidSuits, PrevVoidSuits, PartnerVoidSuits)
// ---------------------------------------------------------------------------------------
// Bit n stands for Suits(n) in the matching voids string; letters of no suit count nothing.

// The suits whose letters occur in letters.
std::uint8_t SuitBitsOfLetters(const Game& game, std::string_view letters);

void IndexVoids(const Game& game, Player& player);

// In the checking build: stops the program when the voids index does not match the strings.
inline void CheckVoidIndex([[maybe_unused]] const Game& game, [[maybe_unused]] const Player& player) {
#ifdef TRICKMERE_CHECK_CARD_INDEX
    if (player.NextVoidSuits != SuitBitsOfLetters(game, player.NextVoids) ||
        player.PrevVoidSuits != SuitBitsOfLetters(game, player.PrevVoids) ||
        player.PartnerVoidSuits != SuitBitsOfLetters(game, player.PartnerVoids)) {
        std::fprintf(stderr, "%s: the voids index does not match the voids\n", player.Name.c_str());
        std::abort();
    }
#endif
}

}  // namespace trickmere
