// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader makes of the board's own painted widgets, which Qt knows only as plain
// widgets ("filler", no name): a card or an arrow is a graphic named for what it shows, a card
// of the user's hand a button that pressing clicks, a frame or counter a named graphic.

namespace trickmere {

// Installs the interfaces with Qt, once per application; every board widget calls it.
void InstallBoardAccessibility();

}  // namespace trickmere
