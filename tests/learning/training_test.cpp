// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/training.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "learning/table_file.h"
#include "learning/win_rate_table.h"

namespace trickmere {
namespace {

// Table entries are numbered from 1, so both sums run from 1 up to and including kStatEntries. The
// total is 64-bit, which leaves room for 52 large 32-bit counts.
std::int64_t SumOfPlays(const WinRateTable& t) {
    std::int64_t sum = 0;
    for (int k = 1; k <= kStatEntries; ++k)
        sum += t(k).Plays;
    return sum;
}

std::int64_t SumOfWins(const WinRateTable& t) {
    std::int64_t sum = 0;
    for (int k = 1; k <= kStatEntries; ++k)
        sum += t(k).Wins;
    return sum;
}

// Each hand plays all 52 cards in 13 tricks with one winner each: 1000 hands give 52000 plays and
// 13000 wins.
TEST(TrainingRun, ThousandHandsFromZeroCountEveryCardOfEveryTrick) {
    WinRateTable table;
    TrainingRun run(table, 1);
    ASSERT_EQ(run.Play(1000), 1000);
    EXPECT_EQ(SumOfPlays(table), 52000);
    EXPECT_EQ(SumOfWins(table), 13000);
    for (int k = 1; k <= kStatEntries; ++k)
        EXPECT_EQ(table(k).Plays, 1000) << k;
    // The ace of spades can never lose.
    EXPECT_EQ(table(1).Rate, 1.0f);
}

TEST(TrainingRun, TheSeedAloneDecidesTheRun) {
    WinRateTable a;
    WinRateTable b;
    WinRateTable c;
    TrainingRun(a, 42).Play(200);
    TrainingRun(b, 42).Play(200);
    TrainingRun(c, 43).Play(200);
    // Comparing the encoded bytes covers counts and the exact bits of the rates.
    EXPECT_EQ(EncodeWinRates(a), EncodeWinRates(b));
    EXPECT_NE(EncodeWinRates(a), EncodeWinRates(c));
}

// The callback gets the number of hands finished, and the hand on which it returns false still
// counts: false at 3 gives 3 hands. The next call adds to the same table, so 3 + 2 hands make 260
// plays.
TEST(TrainingRun, AfterHandCanStopTheGameAndPlayCanBeCalledAgain) {
    WinRateTable table;
    TrainingRun run(table, 5);
    EXPECT_EQ(run.Play(100, [](std::int64_t done) { return done < 3; }), 3);
    EXPECT_EQ(SumOfPlays(table), 3 * 52);
    EXPECT_EQ(run.Play(2), 2);
    EXPECT_EQ(SumOfPlays(table), 5 * 52);
    EXPECT_EQ(run.Play(0), 0);
}

TEST(TrainingRun, NoFileMeansEveryBidIsZero) {
    QTemporaryDir dir;
    TableFile file(dir.filePath(QStringLiteral("Bidding.hst")), {});
    WinRateTable table;
    file.LoadWinRates(table);
    TrainingRun run(table, 9);
    run.Options().FirstHandBidsItself = false;
    int bidsSeen = 0;
    // The bids were made before the hand taught the table anything.
    run.Play(1, [&](std::int64_t) {
        for (int s = 1; s <= kSeats; ++s) {
            EXPECT_EQ(run.GameState().State.Players[s].Bid, 0) << s;
            ++bidsSeen;
        }
        return true;
    });
    // One hand with four seats. Without this count the checks in the callback would pass unnoticed
    // if it never ran.
    EXPECT_EQ(bidsSeen, 4);
}

}  // namespace
}  // namespace trickmere
