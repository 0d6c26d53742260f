// A training hand allocates nothing: counted with a replacement operator new in this test
// program (the count is the only state it keeps).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "learning/training.h"
#include "learning/win_rate_table.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
            atWarmUp = allocations.load();
        if (done == kWarmUp + kHands)
            atEnd = allocations.load();
        return true;
    });
    EXPECT_EQ(atEnd - atWarmUp, 0) << "allocations in " << kHands << " hands";
}

}  // namespace
}  // namespace trickmere
