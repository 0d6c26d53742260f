#pragma once
// An index of each seat's unplayed cards, kept beside its hand in Player::Held, so that the
// card choosers' questions (can it follow, which suit is shortest, which card is lowest) are
// bit operations rather than walks over thirteen card records.
//
// Lane n - 1 (16 bits) stands for suit number n; bit k of it for an unplayed card of that suit
// at hand position k. A blank place (a hand of fewer than 13 cards) belongs to no lane.
//
// Whatever writes a hand's cards or their Played marks keeps the index: the deal (SortHands),
// MarkPlayed, and IndexHand for code that lays out a hand by hand (the replayer, tests).

#include <cstdint>

#include "core/player.h"

namespace trickmere {

constexpr std::uint64_t HeldBit(int suitNumber, int position) {
    return suitNumber >= 1 && suitNumber <= 4 ? std::uint64_t(1) << (16 * (suitNumber - 1) + position) : 0;
}

// The index as the hand's cards stand.
std::uint64_t HeldIndexOf(const Player& player);

inline void IndexHand(Player& player) {
    player.Held = HeldIndexOf(player);
}

// Marks the card at position as played, in the hand and in the index.
inline void MarkPlayed(Player& player, int position) {
    Card& card = player.Hand[std::size_t(position)];
    card.Played = true;
    player.Held &= ~HeldBit(card.Suit.Number, position);
}

}  // namespace trickmere
