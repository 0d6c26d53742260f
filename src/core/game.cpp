// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

namespace trickmere {

// Holds references to the view and intelligence, which must outlive it.
Game::Game(GameView& view, Intelligence& intelligence, Random rng) : View(view), AI(intelligence), Rng(rng) {}

}  // namespace trickmere
