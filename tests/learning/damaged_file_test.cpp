// SPDX-License-Identifier: GPL-3.0-or-later
// Any file at all, as if damaged, hand-edited or not ours: it loads, bids and plays a hand
// without a fault (the sanitizer builds run this too), and its bytes beyond the table survive.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <limits>

#include "core/random.h"
#include "learning/bidding.h"
#include "learning/table_file.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"

namespace trickmere {
namespace {

constexpr int kFiles = 3000;
constexpr int kLargestFile = 2000;

// Plain random bytes rarely hit the values that break arithmetic; a share of the fields is
// set to those on purpose.
void PlantEdgeValues(QByteArray& bytes, Random& rng) {
    static constexpr float kRates[] = {std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       3e38f,
                                       -3e38f,
                                       1.5f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min()};
    static constexpr std::int32_t kCounts[] = {std::numeric_limits<std::int32_t>::max(),
                                               std::numeric_limits<std::int32_t>::min(), -1, 0};
    for (int offset = 0; offset + 4 <= std::min<int>(int(bytes.size()), int(kWinRateBytes)); offset += 4) {
        if (rng.Between(1, 3) != 1)
            continue;
        const bool rateField = offset % int(kStatRecordBytes) == 8;
        const std::uint32_t value = rateField ? std::bit_cast<std::uint32_t>(kRates[rng.Between(0, 7)])
                                              : std::uint32_t(kCounts[rng.Between(0, 3)]);
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char(value >> (8 * i));
    }
}

TEST(DamagedFiles, AnyContentLoadsBidsAndPlays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bidding.hst"));
    Random rng(2024);
    for (int n = 0; n < kFiles; ++n) {
        QByteArray bytes(rng.Between(0, kLargestFile), '\0');
        for (auto& b : bytes)
            b = char(rng.Between(0, 255));
        if (n % 2 == 0)
            PlantEdgeValues(bytes, rng);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }

        int reports = 0;
        TableFile file(path, [&](const FileProblem&) { ++reports; });
        WinRateTable table;
        file.LoadWinRates(table);
        ASSERT_FALSE(file.MemoryOnly()) << n;

        TrainingRun run(table, std::uint64_t(n));
        run.Options().FirstHandBidsItself = false;  // the first hand is bid too
        run.Play(1, [&](std::int64_t) {
            for (int s = 1; s <= kSeats; ++s) {
                EXPECT_LE(run.GameState().State.Players[s].Bid, 13) << "file " << n << " seat " << s;
                EXPECT_LE(RateHand(run.GameState().State, table, s), 13) << "file " << n << " seat " << s;
            }
            return true;
        });

        ASSERT_TRUE(file.SaveWinRates(table)) << n;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        ASSERT_EQ(after.size(), std::max<qsizetype>(bytes.size(), qsizetype(kWinRateBytes))) << n;
        ASSERT_EQ(after.mid(qsizetype(kWinRateBytes)), bytes.mid(qsizetype(kWinRateBytes))) << n;
        ASSERT_EQ(reports, 0) << n;
    }
}

}  // namespace
}  // namespace trickmere
