#pragma once
// Counts heap allocations by replacing the global operator new for a whole program. Include it
// in exactly one source file of a test or benchmark program: the replacement is program-wide,
// and the count is the only state it keeps.

#include <atomic>
#include <cstdlib>
#include <new>

namespace trickmere::testing {

inline std::atomic<long> allocationCount{0};

inline long Allocations() {
    return allocationCount.load(std::memory_order_relaxed);
}

}  // namespace trickmere::testing

void* operator new(std::size_t size) {
    trickmere::testing::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
