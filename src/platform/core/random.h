#pragma once
// The game's source of chance. One generator is seeded by the host and handed to the game; nothing else seeds,
// so a seed replays a run exactly.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed);
    /// A seed from the operating system's entropy, for the host to start a normal run with.
    static uint64_t EntropySeed();

    uint64_t NextU64();
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
    /// A whole number from min up to but not including max; min when max <= min.
    int Range(int min, int max);
    int64_t Range(int64_t min, int64_t max);
    /// A number from min to max, both ends included.
    float Range(float min, float max);
    /// A number from 0 to 1, both ends included.
    float Value01();

private:
    /// Uniform in [0, n), without bias; n > 0.
    uint64_t Below(uint64_t n);
    uint64_t s_[4];
};

}  // namespace engine
