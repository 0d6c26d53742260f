// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scoring and the game-end test.

namespace trickmere {

struct Game;
struct EventList;

// 0 after the bidding, 1 after each hand, 2 at the end of a game; other modes do nothing. The
// card as it then stands goes into events, when there are any.
void UpdateScoreCard(Game& game, int scoreMode, EventList* events);
// True when the game is over; each victory goes into events.
bool CheckGameOver(const Game& game, EventList* events);

}  // namespace trickmere
