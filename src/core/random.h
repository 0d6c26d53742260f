// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one source of chance. Seeded once, from entropy in the game and from a given
// seed in tests and the simulator, so that a fast run never sees a deal repeat because a
// clock had not moved, and a seeded run replays exactly on every platform.

#include <array>
#include <cstdint>

namespace trickmere {

class Random {
  public:
    explicit Random(std::uint64_t seed);
    static Random FromEntropy();

    // A uniform integer in lo..hi inclusive (lo <= hi).
    int Between(int lo, int hi);
    std::uint64_t Next();
    // A uniform number in [0, 1) from the top 53 bits of Next, all a double holds.
    double Uniform() { return double(Next() >> 11) * 0x1.0p-53; }

    bool operator==(const Random&) const = default;

    // The generator's whole state, so that a kept game draws on exactly as it would have.
    using Words = std::array<std::uint64_t, 4>;
    Words State() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    static Random FromState(const Words& words) {
        Random rng(0);
        for (std::size_t i = 0; i < words.size(); ++i)
            rng.state_[i] = words[i];
        return rng;
    }

  private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state_[4];
};

// Defined here so that the deal's hundreds of draws a hand are inlined into their loops.

// xoshiro256**: small, fast and identical everywhere, unlike the standard distributions.
inline std::uint64_t Random::Next() {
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

inline int Random::Between(int lo, int hi) {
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
