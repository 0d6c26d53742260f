#pragma once
// The game's one source of chance. Seeded once, from entropy in the game and from a given
// seed in tests and the simulator, so that a fast run never sees a deal repeat because a
// clock had not moved, and a seeded run replays exactly on every platform.

#include <cstdint>

namespace trickmere {

class Random {
  public:
    explicit Random(std::uint64_t seed);
    static Random FromEntropy();

    // A uniform integer in lo..hi inclusive (lo <= hi).
    int Between(int lo, int hi);
    std::uint64_t Next();

  private:
    std::uint64_t state_[4];
};

}  // namespace trickmere
