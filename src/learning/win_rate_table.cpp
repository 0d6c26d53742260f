// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/win_rate_table.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/table_state.h"

namespace trickmere {

namespace {

// A damaged or hand-edited file can hold counts at the very edge of the range; a count that
// has reached it stays there instead of overflowing.
std::int32_t Incremented(std::int32_t count, bool counts = true) {
    return counts && count != std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

void PutLittleEndian(unsigned char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetLittleEndian(const unsigned char* in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(in[i]) << (8 * i);
    return value;
}

}  // namespace

void UpdateWinRates(const TableState& state, WinRateTable& table) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        CardStat& stat = table(state.Trick[seat].StatIndex());
        stat.Plays = Incremented(stat.Plays);
        stat.Wins = Incremented(stat.Wins, seat == state.WinningSeat);
        // The count is at least 1 unless a damaged file held a negative one.
        stat.Rate = stat.Plays != 0 ? float(double(stat.Wins) / double(stat.Plays)) : 0.0f;
    }
}

WinRateBytes EncodeWinRates(const WinRateTable& table) {
    WinRateBytes bytes{};
    for (int k = 1; k <= kStatEntries; ++k) {
        unsigned char* record = bytes.data() + kStatRecordBytes * std::size_t(k - 1);
        const CardStat& stat = table(k);
        PutLittleEndian(record, std::uint32_t(stat.Wins));
        PutLittleEndian(record + 4, std::uint32_t(stat.Plays));
        PutLittleEndian(record + 8, std::bit_cast<std::uint32_t>(stat.Rate));
    }
    return bytes;
}

WinRateTable DecodeWinRates(const unsigned char* data, std::size_t size) {
    // Copying what is there over zeros gives a cut-off record exactly the bytes present.
    WinRateBytes bytes{};
    if (size > 0)
        std::copy_n(data, std::min(size, kWinRateBytes), bytes.begin());
    WinRateTable table;
    for (int k = 1; k <= kStatEntries; ++k) {
        const unsigned char* record = bytes.data() + kStatRecordBytes * std::size_t(k - 1);
        CardStat& stat = table(k);
        stat.Wins = std::int32_t(GetLittleEndian(record));
        stat.Plays = std::int32_t(GetLittleEndian(record + 4));
        stat.Rate = std::bit_cast<float>(GetLittleEndian(record + 8));
    }
    return table;
}

}  // namespace trickmere
