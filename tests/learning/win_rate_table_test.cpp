// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/win_rate_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "game_fixture.h"
#include "learning/training.h"

namespace trickmere {
namespace {

// Neighbouring bytes differ by 7, wrapping at 256 (byte 36 is 253, byte 37 is 4). As 7 is odd,
// values repeat only after 256 bytes, so a field read from the wrong offset shows up.
std::vector<unsigned char> Pattern(std::size_t size) {
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    return bytes;
}

// Entry k starts at byte (k - 1) * 12, with Wins, Plays and Rate taking four bytes each, so entry
// 52 starts at 612. 0.75f has the bits 0x3F400000 and is stored as 00 00 40 3F; the -1 becomes
// four FF bytes.
TEST(WinRateBytes, StoresEachEntryAsTwelveLittleEndianBytes) {
    WinRateTable table;
    table(1) = {3, 4, 0.75f};
    table(52) = {-1, 0x01020304, -2.0f};
    const WinRateBytes bytes = EncodeWinRates(table);
    ASSERT_EQ(bytes.size(), 624u);
    const unsigned char first[] = {0x03, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0x40, 0x3F};
    const unsigned char last[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0xC0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(bytes[std::size_t(i)], first[i]) << "byte " << i;
        EXPECT_EQ(bytes[std::size_t(612 + i)], last[i]) << "byte " << 612 + i;
    }
    // Entries 2 to 51 were never set, so a stray byte here means an entry was written outside its
    // own twelve.
    for (std::size_t i = 12; i < 612; ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(WinRateBytes, RoundTripKeepsEveryBitIncludingOddRates) {
    WinRateTable table;
    for (int k = 1; k <= kStatEntries; ++k)
        table(k) = {k * 1000 - 7, -k, float(k) / 7.0f};
    table(5).Rate = std::numeric_limits<float>::quiet_NaN();
    table(6).Rate = -std::numeric_limits<float>::infinity();
    const WinRateBytes bytes = EncodeWinRates(table);
    const WinRateTable back = DecodeWinRates(bytes.data(), bytes.size());
    // The tables are compared in encoded form because a NaN rate is not equal to itself as a
    // float.
    EXPECT_EQ(EncodeWinRates(back), bytes);
    EXPECT_EQ(back(52).Wins, 51993);
    EXPECT_EQ(back(52).Plays, -52);
    EXPECT_TRUE(std::isnan(back(5).Rate));
}

// A short file fills the table from the start; a record cut off takes only its bytes.
TEST(WinRateBytes, ShortAndLongInputs) {
    const std::vector<unsigned char> full = Pattern(700);
    const WinRateTable whole = DecodeWinRates(full.data(), 624);
    struct Case {
        std::size_t size;
        int wholeEntries;  // entries 1..n as in the full table
    };
    // The number of whole entries is size / 12 rounded down: 100 bytes hold 8 and leave 4 over,
    // 623 hold 51 and leave 11. Past 624 bytes the rest is ignored.
    for (const Case c :
         {Case{0, 0}, Case{11, 0}, Case{100, 8}, Case{623, 51}, Case{624, 52}, Case{700, 52}}) {
        SCOPED_TRACE(c.size);
        const WinRateTable t = DecodeWinRates(full.data(), c.size);
        for (int k = 1; k <= c.wholeEntries; ++k) {
            EXPECT_EQ(t(k).Wins, whole(k).Wins) << k;
            EXPECT_EQ(t(k).Plays, whole(k).Plays) << k;
            EXPECT_EQ(std::memcmp(&t(k).Rate, &whole(k).Rate, 4), 0) << k;
        }
        // Entry wholeEntries + 1 may be partly filled, so the zero check starts one later: at 100
        // bytes it skips entry 9 and begins at 10.
        for (int k = c.wholeEntries + 2; k <= kStatEntries; ++k) {
            EXPECT_EQ(t(k).Wins, 0) << k;
            EXPECT_EQ(t(k).Plays, 0) << k;
            EXPECT_EQ(t(k).Rate, 0.0f) << k;
        }
    }
    // The 100-byte case: entry 9 has its Wins from bytes 96..99 and nothing else.
    const WinRateTable hundred = DecodeWinRates(full.data(), 100);
    EXPECT_EQ(hundred(9).Wins, whole(9).Wins);
    EXPECT_EQ(hundred(9).Plays, 0);
    EXPECT_EQ(hundred(9).Rate, 0.0f);
    // Eleven bytes: entry 1's Plays has three of its four bytes.
    const WinRateTable eleven = DecodeWinRates(full.data(), 11);
    // Eleven bytes cover Wins (0..3) and Plays (4..7) in full and the low three bytes of Rate
    // (8..10). The top byte of Rate stays zero, hence the mask below.
    EXPECT_EQ(eleven(1).Plays, whole(1).Plays);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(eleven(1).Rate),
              std::bit_cast<std::uint32_t>(whole(1).Rate) & 0xFFFFFFu);
}

class UpdateWinRatesTest : public testing::Test, protected tests::TableGame {
  protected:
    // Puts the cards with these stat indexes into the trick, seat 1 first, and learns it.
    void Learn(std::array<int, 4> stats, int winner) {
        // Seats count from 1 and the array from 0. The winner is a seat, not a stat index: with
        // {14, 15, 16, 17} and winner 3, the win goes to entry 16.
        for (int s = 1; s <= kSeats; ++s)
            game.State.Trick[s] = ByStat(stats[std::size_t(s - 1)]);
        game.State.WinningSeat = std::uint8_t(winner);
        UpdateWinRates(game.State, table);
    }
    WinRateTable table;
};

// Exact equality is intended: the rate must be the quotient rounded to the nearest float. Seat 1
// wins one trick of three and seat 2 two of three.
TEST_F(UpdateWinRatesTest, OneOfThreeIsTheSingleNearestToAThird) {
    Learn({1, 2, 3, 4}, 1);
    Learn({1, 2, 3, 4}, 2);
    Learn({1, 2, 3, 4}, 2);
    EXPECT_EQ(table(1).Plays, 3);
    EXPECT_EQ(table(1).Wins, 1);
    EXPECT_EQ(table(1).Rate, 0.33333334f);
    EXPECT_EQ(table(2).Rate, float(2.0 / 3.0));
    EXPECT_EQ(table(3).Rate, 0.0f);
}

// Entry 14 loses its trick, so 5 wins of 10 become 5 of 11 and the stored 0.9 is replaced by the
// new quotient, not blended with it.
TEST_F(UpdateWinRatesTest, OnlyTheTrickCardsAreRecomputed) {
    table(40) = {1, 1, 0.25f};  // disagrees with its counts and stays so
    table(14) = {5, 10, 0.9f};
    Learn({14, 15, 16, 17}, 3);
    EXPECT_EQ(table(40).Rate, 0.25f);
    EXPECT_EQ(table(14).Plays, 11);
    EXPECT_EQ(table(14).Rate, float(5.0 / 11.0));
    EXPECT_EQ(table(16).Rate, 1.0f);
}

// A damaged file must not turn learning into signed overflow or a division by zero.
TEST_F(UpdateWinRatesTest, DamagedCountsStayDefined) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    table(1) = {kMax, kMax, 1.0f};
    table(2) = {0, -1, 7.0f};
    table(3) = {kMax - 1, kMax, 0.5f};
    // Entry 1 is already full, so both counts stay at the maximum. Entry 2 goes from -1 plays to
    // 0, where the rate must be 0 instead of 0 / 0.
    Learn({1, 2, 3, 4}, 1);
    EXPECT_EQ(table(1).Plays, kMax);
    EXPECT_EQ(table(1).Wins, kMax);
    EXPECT_EQ(table(1).Rate, 1.0f);
    EXPECT_EQ(table(2).Plays, 0);
    EXPECT_EQ(table(2).Rate, 0.0f);
    // Entry 3 wins this time and takes the last step from kMax - 1 to kMax, so the limit must not
    // stop a count one early.
    Learn({1, 2, 3, 4}, 3);
    EXPECT_EQ(table(3).Wins, kMax);
}

TEST(UpdateWinRatesHand, OneHandFromZeroCountsEveryCardOnceAndThirteenWinners) {
    WinRateTable table;
    TrainingRun run(table, 11);
    ASSERT_EQ(run.Play(1), 1);
    int winners = 0;
    int losers = 0;
    for (int k = 1; k <= kStatEntries; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(table(k).Plays, 1);
        if (table(k).Wins == 1) {
            EXPECT_EQ(table(k).Rate, 1.0f);
            ++winners;
        } else {
            EXPECT_EQ(table(k).Wins, 0);
            EXPECT_EQ(table(k).Rate, 0.0f);
            ++losers;
        }
    }
    // 13 tricks give 13 winners, and the other 52 - 13 = 39 cards lose.
    EXPECT_EQ(winners, 13);
    EXPECT_EQ(losers, 39);
}

}  // namespace
}  // namespace trickmere
