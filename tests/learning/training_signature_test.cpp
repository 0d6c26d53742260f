// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded training writes exactly the table it always has: the tables in data/ were written by
// `trickmere-sim train --seed S --hands H` into a fresh file, and a change to the deal, the
// play or the learning that moves a single byte shows up here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "learning/training.h"
#include "learning/win_rate_table.h"

namespace trickmere {
namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

std::vector<unsigned char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TrainingSignature, SeededRunsWriteTheirGoldenTables) {
    struct Case {
        const char* file;
        std::uint64_t seed;
        std::int64_t hands;
        bool lowestClubFirst;
    };
    const Case cases[] = {
        {"seed-1-hands-1000.hst", 1, 1000, true},
        {"seed-5-hands-20000-lowest-club-first-0.hst", 5, 20000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<unsigned char> golden = FileBytes(kData / c.file);
        ASSERT_EQ(golden.size(), kWinRateBytes);
        WinRateTable table;
        TrainingRun run(table, c.seed);
        run.Options().LowestClubFirst = c.lowestClubFirst;
        EXPECT_EQ(run.Play(c.hands), c.hands);
        const WinRateBytes bytes = EncodeWinRates(table);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), golden.begin()));
    }
}

}  // namespace
}  // namespace trickmere
