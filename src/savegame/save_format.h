// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game's bytes. Small and of our own: a header ("TRKMGAME", a version, the length
// of the body and its CRC-32), then the body, every number little-endian:
//
//   body       = count of take-back points (byte), the point waited at, the take-back points
//   point      = table state, four seat names, the human's name, score card, learned table
//                (its 624 bytes as in its own file), where the step function stands, the hand
//                in play's records, the log's length (64 bits) and its newest part (text)
//   score card = count of rows (32 bits), each cell's text, underline flag, the bid its
//                score replaced (a byte, 0xFF for none), the nils of the hand it scores (for
//                each of the team's two seats a nil byte and a made flag), the bags carried
//                on (a byte, 0xFF for none) and the bag penalties taken (a byte), then the
//                current row (32 bits)
//   records    = a flag and, when set, the hand's record; a flag and, when set, the user's
//                suggested and chosen bid (a byte each); the last hand played out: a byte, 0
//                for none, 1 for a record that follows, 2 for the point waited at's own (only
//                in a take-back point)
//   text       = length (32 bits) and UTF-8 bytes
//
// Versions 2 and 3 are read too. Version 3 has neither the rule that the bidding starts at the
// leader (in the options and the hand's record) nor the score card's marks. Version 2: its
// state has the game loop's flags instead of the step, its cells carry no bid, its records no
// last hand or house rules, and its log is in the board's record.
// A file of any other version is refused: the version says how to read the rest.
// Everything read is checked, so that a file that passes the CRC but holds what no game can
// (a card twice, a seat 7) is refused as damaged rather than played.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "savegame/save_point.h"
#include "storage/file_problem.h"

namespace trickmere {

inline constexpr char kSaveMagic[8] = {'T', 'R', 'K', 'M', 'G', 'A', 'M', 'E'};
// Version 3 keeps where the step function stands, the number of the hand's file in the hand's
// record and the house rules (nil, blind nil, the bag penalty); a file of version 2 (the game
// loop's flags) is still read, with every house rule off and its hand numbered when its record
// is written, as that version did. Version 4 adds the house rule that the bidding starts at the
// leader, to the options and to the hand's record, and the score card's marks of the house rules
// (each hand's nils and bag penalties, the bags carried on); a file of version 3 has the rule off
// and its cells read without marks. Version 5 adds the order the hand's cards were played in;
// a game of version 4 or older resumes without it, as if its hand's play had not been watched.
inline constexpr std::uint16_t kSaveVersion = 5;
inline constexpr std::uint16_t kOldestSaveVersion = 2;
inline constexpr std::size_t kSaveHeaderBytes = 8 + 2 + 4 + 4;
// Far above any real game (a few kilobytes), far below what would hurt to read.
inline constexpr std::size_t kMaxSaveBytes = 64u << 20;

std::vector<unsigned char> EncodeSavedGame(const SavedGame& saved);

struct DecodedGame {
    std::optional<SavedGame> Game;
    // Why there is none: cut short, damaged, of another version (Version, the file's), ...
    ContentProblem Problem = ContentProblem::None;
    int Version = 0;
    // Unreachable: what cannot be, a technical note in English ("the trick's winner did not
    // play to it") for whoever reports the fault.
    std::string Detail;
};

DecodedGame DecodeSavedGame(std::span<const unsigned char> bytes);

// The CRC-32 of the body (the one zip and PNG use).
std::uint32_t Crc32(std::span<const unsigned char> bytes);

}  // namespace trickmere
