#include "core/random.h"

#include <random>

namespace trickmere {

namespace {

// splitmix64 spreads one 64-bit seed over the generator's 256 bits of state.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    for (auto& word : state_)
        word = SplitMix(seed);
}

Random Random::FromEntropy() {
    std::random_device device;
    std::uint64_t seed = (std::uint64_t(device()) << 32) ^ device();
    return Random(seed);
}

// xoshiro256**: small, fast and identical everywhere, unlike the standard distributions.
std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Between(int lo, int hi) {
    // Multiply-shift maps 32 random bits onto the span without a division; drawing again on
    // the few low products that would favour some values keeps every outcome equally likely.
    const std::uint32_t span = std::uint32_t(hi - lo) + 1;
    std::uint64_t product = (Next() >> 32) * span;
    if (std::uint32_t(product) < span) {
        const std::uint32_t threshold = std::uint32_t(-span) % span;
        while (std::uint32_t(product) < threshold)
            product = (Next() >> 32) * span;
    }
    return lo + int(product >> 32);
}

}  // namespace trickmere
