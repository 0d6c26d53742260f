// SPDX-License-Identifier: GPL-3.0-or-later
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

}  // namespace trickmere
