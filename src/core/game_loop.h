// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game, hand and trick loops. They play on the game they are given and reach the screen,
// the seats' players, the learned rates and any observer through the context they are given.

#include <cstdint>

#include "core/seats.h"

namespace trickmere {

struct Game;
class GameObserver;
class GameView;
class Learner;
class SeatPlayer;

inline constexpr float kTrickPauseSeconds = 3.0f;

struct GameContext {
    GameView& View;
    Learner& Learning;
    SeatArray<SeatPlayer*> Players;  // who plays each seat
    GameObserver* Observer = nullptr;
};

// Plays hands until the game ends or "End Game" is confirmed; the options must be set.
void PlayGame(Game& game, GameContext& context);
// Plays one trick (with the new-game or new-hand set-up when due) and returns its winner,
// or 0 when the hand was abandoned part way.
std::uint8_t PlayTrick(Game& game, GameContext& context);
// Every seat's bid: the bid its rates add up to, as its player takes it (held to 0..13). A
// bid of 0 is Nil when the rule is on; a seat that bid Blind Nil before is not asked.
void CollectBids(Game& game, GameContext& context);
// Before the bidding, each seat that may bid Blind Nil is asked whether it does, in seat
// order; the others' nil marks are cleared.
void AskBlindNils(Game& game, GameContext& context);
// "End Game" confirmed: stop after the hand in play, which is abandoned at once; deal
// afresh and clear the board; the next trick starts a new game.
void EndGame(Game& game, GameContext& context);

}  // namespace trickmere
