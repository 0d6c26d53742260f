// SPDX-License-Identifier: GPL-3.0-or-later
// A training hand allocates nothing: counted with a replacement operator new in this test
// program (the count is the only state it keeps).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "learning/training.h"
#include "learning/win_rate_table.h"
#include "support/allocation_counter.h"

namespace trickmere {
namespace {

TEST(TrainingHand, AllocatesNothing) {
    WinRateTable table;
    TrainingRun run(table, 77);
    constexpr std::int64_t kWarmUp = 5;
    constexpr std::int64_t kHands = 500;
    long atWarmUp = 0;
    long atEnd = 0;
    run.Play(kWarmUp + kHands, [&](std::int64_t done) {
        if (done == kWarmUp)
            atWarmUp = tests::Allocations();
        if (done == kWarmUp + kHands)
            atEnd = tests::Allocations();
        return true;
    });
    EXPECT_EQ(atEnd - atWarmUp, 0) << "allocations in " << kHands << " hands";
}

}  // namespace
}  // namespace trickmere
