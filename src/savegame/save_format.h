// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game's bytes. Small and of our own: a header ("TRKMGAME", a version, the length
// of the body and its CRC-32), then the body, every number little-endian:
//
//   body       = count of take-back points (byte), the point waited at, the take-back points
//   point      = table state, four seat names, the human's name, score card, learned table
//                (its 624 bytes as in its own file), the hand in play's records, the board's
//                record, the log's length (64 bits) and its newest part (text)
//   score card = count of rows (32 bits), each cell's text, underline flag and the bid its
//                score replaced (a byte, 0xFF for none), then the current row (32 bits)
//   records    = a flag and, when set, the hand's record; a flag and, when set, the user's
//                suggested and chosen bid (a byte each); the last hand played out: a byte, 0
//                for none, 1 for a record that follows, 2 for the point waited at's own (only
//                in a take-back point)
//   text       = length (32 bits) and UTF-8 bytes
//
// Version 2 is read too: its cells carry no bid, its records no last hand, and its log is in
// the board's record. A file of any other version is refused: the version says how to read
// the rest.
// Everything read is checked, so that a file that passes the CRC but holds what no game can
// (a card twice, a seat 7) is refused as damaged rather than played.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "savegame/save_point.h"

namespace trickmere {

inline constexpr char kSaveMagic[8] = {'T', 'R', 'K', 'M', 'G', 'A', 'M', 'E'};
inline constexpr std::uint16_t kSaveVersion = 3;
// The oldest version still read.
inline constexpr std::uint16_t kOldestSaveVersion = 2;
inline constexpr std::size_t kSaveHeaderBytes = 8 + 2 + 4 + 4;
// Far above any real game (a few kilobytes), far below what would hurt to read.
inline constexpr std::size_t kMaxSaveBytes = 64u << 20;

std::vector<unsigned char> EncodeSavedGame(const SavedGame& saved);
// As a game of an older version still read wrote it (kOldestSaveVersion up to kSaveVersion),
// leaving out what that version did not hold: for the checks that such files still read.
std::vector<unsigned char> EncodeSavedGameAs(const SavedGame& saved, std::uint16_t version);

struct DecodedGame {
    std::optional<SavedGame> Game;
    // Why there is none, in words for the user: "it is cut short", "it was saved by another
    // version of the game (version 7)", ...
    std::string Problem;
};

DecodedGame DecodeSavedGame(std::span<const unsigned char> bytes);

// The CRC-32 of the body (the one zip and PNG use).
std::uint32_t Crc32(std::span<const unsigned char> bytes);

}  // namespace trickmere
