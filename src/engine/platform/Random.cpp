#include "engine/platform/Random.hpp"

#include <algorithm>

// xoshiro256** seeded through splitmix64. Every step is plain integer arithmetic and the float
// mapping is exact, so a seed gives the same numbers on every compiler and standard library
// (the standard distributions do not promise that).
namespace maz::Random {
namespace {

struct State {
    uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(uint64_t seed) {
    State st{};
    for (uint64_t& word : st.s)
        word = SplitMix(seed);
    return st;
}

State& S() {
    static State st = Seeded(0); // the app seeds it at start-up (--seed or the time)
    return st;
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Uniform in [0, span) for 1 <= span <= 2^32, without modulo bias (Lemire's method).
uint32_t Below(uint64_t span) {
    uint64_t m = (Next() >> 32) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        const auto threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = (Next() >> 32) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

} // namespace

void Seed(uint64_t seed) {
    S() = Seeded(seed);
}

uint64_t Next() {
    uint64_t* s = S().s;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Value() {
    // 2^24 + 1 evenly spaced values from 0 to 1, both ends included; every one is an exact float.
    constexpr uint32_t steps = 1u << 24;
    return static_cast<float>(Below(steps + 1ull)) / static_cast<float>(steps);
}

float Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    const double t = Value();
    const double lo = minInclusive;
    const double hi = maxInclusive;
    const auto v = static_cast<float>(lo + (hi - lo) * t);
    return std::clamp(v, minInclusive, maxInclusive);
}

} // namespace maz::Random
