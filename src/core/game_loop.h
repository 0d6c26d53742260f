// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game, hand and trick loops.

#include <cstdint>

namespace trickmere {

struct Game;
struct Card;

inline constexpr float kTrickPauseSeconds = 3.0f;

// Plays hands until the game ends or "End Game" is confirmed; the options must be set.
void PlayGame(Game& game);
// Plays one trick (with the new-game or new-hand set-up when due) and returns its winner,
// or 0 when the hand was abandoned part way.
std::uint8_t PlayTrick(Game& game);
// "End Game" confirmed: stop after the hand in play, which is abandoned at once; deal
// afresh and clear the board; the next trick starts a new game.
void EndGame(Game& game);

// The trick-winner rule: does card beat the card winning so far, given the led suit?
bool BeatsWinning(const Game& game, const Card& card, const Card& winning);

}  // namespace trickmere
