// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing replayed deals as in training and printing what happens: every seat by the computer's
// choosers, nothing drawn, the win-rate table learning from each trick.

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace trickmere {
struct WinRateTable;
class GameObserver;
}

namespace trickmere::sim {

struct ReplayDeal;

// A deal that cannot be played out as given: a card its "plays" line gives that the seat may
// not play when its turn comes.
struct ReplayFault {
    int Line = 0;
    std::string Message;
};

// Plays one validated deal with table (updated in place) and prints its events to out. A fault
// ends the deal where it is found; what was printed of it then means nothing.
// watcher, when given, hears the deal's trick starts and cards as they are played.
std::optional<ReplayFault> PlayReplayDeal(const ReplayDeal& deal, WinRateTable& table, std::ostream& out,
                                          GameObserver* watcher = nullptr);

// Reads and plays every deal of in, one after the other, with one table that carries over from
// deal to deal. A fault is reported on err as "name:line: message" and gives status 2; the bad
// deal prints nothing and nothing after it is read. Returns 0 when every deal was played.
int ReplayStream(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err);

// Far above any real replay file (a deal takes a few hundred bytes), far below what would take
// long to read or hold.
inline constexpr std::size_t kMaxReplayBytes = std::size_t(64) << 20;

// ReplayStream on the file at path, or on standard input for "-". The user names it to be read
// once, so a pipe will do (process substitution, /dev/stdin). A file that cannot be read
// (missing, a folder, a device, over kMaxReplayBytes) is reported on err as "path: cannot read
// the file (reason)" and gives status 2.

int ReplayFile(const char* path, std::ostream& out, std::ostream& err);

}  // namespace trickmere::sim
