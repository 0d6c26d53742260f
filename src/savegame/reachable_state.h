// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a kept game is one the game itself could have been waiting at. A file can be
// well-formed and pass its CRC and still hold a table no play leads to (written by hand, by
// a fault, by a tool): a seat with twelve cards at the first trick, a card both in the trick
// and in a hand, a leader who is no seat. Played on, such a table trips the engine's own
// assertions or waits for a card nobody can play, and since the game keeps itself at every
// wait it would do so again at every start. So it is refused, as a damaged file is.
//
// The game is kept at three kinds of moment, and each has its own shape:
//
//   bid    the hand is freshly dealt (its set-up due, or run and the user to bid first, or the
//          last hand just scored): every seat holds the thirteen cards dealt to it, nothing is
//          gone, nothing is bid or taken yet;
//   card   seat 1 is due to play to the trick in progress, 0 to 3 cards on the table;
//   pause  the trick just taken still lies on the table, its four cards gone.
//
// Each check is a line of its own below so that a field added to the state (a house rule's
// flag, say) adds a line, not a rewrite; a bid of 0 is a bid like any other.

#include <optional>
#include <string>

#include "savegame/save_point.h"

namespace trickmere {

enum class WaitKind { Bid, Card, Pause };

// The kind of wait the game stands at; which one it is decides what else must hold.
WaitKind WaitKindOf(const Game& game);

// Why point is no moment the game could wait at, in a few words ("seat 2 holds 12 cards"), or
// nothing when it is one.
std::optional<std::string> UnreachableWait(const SavePoint& point);

// The same for a whole saved game: the point waited at, and every point of the hand the user
// can take cards back to, each a card choice of that same hand.
std::optional<std::string> UnreachableGame(const SavedGame& saved);

}  // namespace trickmere
