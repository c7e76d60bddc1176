#pragma once
#include <climits>
#include <cstdint>

namespace maz {

// a + b kept within [lo, hi]: balances and counters saturate instead of overflowing.
constexpr int SaturatingAdd(int a, int64_t b, int lo = 0, int hi = INT_MAX) {
    const int64_t sum = static_cast<int64_t>(a) + b; // b is at most 2^63 - 1 in magnitude; a is small
    return sum < lo ? lo : sum > hi ? hi : static_cast<int>(sum);
}

class NumberHelper {
public:
    // One step of a displayed number moving toward its target: large steps first, never past the
    // target, the last ones by 1.
    static int CountIncremental(int from, int to);
};

} // namespace maz
