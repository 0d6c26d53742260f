// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scoring and the game-end test.

namespace trickmere {

struct Game;
class GameView;

// 0 after the bidding, 1 after each hand, 2 at the end of a game; other modes do nothing.
void UpdateScoreCard(Game& game, GameView& view, int scoreMode);
// True when the game is over; shows the victory messages through the view.
bool CheckGameOver(Game& game, GameView& view);

}  // namespace trickmere
