// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learned table: for each of the 52 cards, the tricks it was played to and won, and the
// ratio of the two. Indexed 1..52 by StatIndex (AS 1 ... 2S 13, AC 14, AH 27, AD 40, 2D 52).

#include <array>
#include <cstddef>
#include <cstdint>

namespace trickmere {

struct TableState;

// ---------------------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------------------

inline constexpr int kStatEntries = 52;

struct CardStat {
    std::int32_t Wins = 0;
    std::int32_t Plays = 0;
    float Rate = 0.0f;  // Wins / Plays as of the card's last update; stored, never recomputed on load
};

struct WinRateTable {
    std::array<CardStat, kStatEntries + 1> Entries{};  // [0] unused

    CardStat& operator()(int statIndex) { return Entries[std::size_t(statIndex)]; }
    const CardStat& operator()(int statIndex) const { return Entries[std::size_t(statIndex)]; }

    // Every field of every entry back to zero (the file is the owner's business).
    void Zero() { Entries.fill(CardStat{}); }
};

// ---------------------------------------------------------------------------------------
// Learning
// ---------------------------------------------------------------------------------------

// Counts the four cards of the finished trick (TableState::Trick, TableState::WinningSeat).
// Only these four rates are recomputed.
void UpdateWinRates(const TableState& state, WinRateTable& table);

// ---------------------------------------------------------------------------------------
// The stored form
// ---------------------------------------------------------------------------------------

// Twelve bytes per entry, entry 1 first: Wins and Plays as little-endian signed 32-bit
// integers, then Rate as a little-endian IEEE single. Nothing before, between or after.
inline constexpr std::size_t kStatRecordBytes = 12;
inline constexpr std::size_t kWinRateBytes = kStatRecordBytes * kStatEntries;  // 624
using WinRateBytes = std::array<unsigned char, kWinRateBytes>;

WinRateBytes EncodeWinRates(const WinRateTable& table);
// Fills the table from the first bytes of a file of any length: a short file fills it from
// the start (a cut-off record takes only the bytes present, the rest stays zero) and a
// longer one gives only its first 624 bytes. Values are taken as stored.
WinRateTable DecodeWinRates(const unsigned char* data, std::size_t size);

}  // namespace trickmere
