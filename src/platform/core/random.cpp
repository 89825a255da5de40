#include "platform/core/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Value01 takes 24 bits, all a float can hold exactly, and spreads them over [0, 1] with both ends reachable.
constexpr int kFloatBits = 24;
constexpr float kFloatSteps = float((1u << kFloatBits) - 1);

}  // namespace

Random::Random(uint64_t seed) {
    // The state is expanded from the seed so that nearby seeds still give unrelated runs.
    for (auto& s : s_)
        s = SplitMix(seed);
}

uint64_t Random::EntropySeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ device();
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t n) {
    // Multiply-and-shift, rejecting the few low products that would favour some results.
    __uint128_t m = __uint128_t(NextU64()) * n;
    auto low = static_cast<uint64_t>(m);
    if (low < n) {
        const uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            m = __uint128_t(NextU64()) * n;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(int64_t(min), int64_t(max)));
}

int64_t Random::Range(int64_t min, int64_t max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(max) - uint64_t(min);
    return static_cast<int64_t>(uint64_t(min) + Below(span));
}

float Random::Value01() {
    return float(NextU32() >> (32 - kFloatBits)) / kFloatSteps;
}

float Random::Range(float min, float max) {
    float v = min + (max - min) * Value01();
    // Rounding may step just past an end; the ends are part of the range, so clamp to them.
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

}  // namespace engine
