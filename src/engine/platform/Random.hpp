#pragma once
// Seeded uniform random numbers (the game's one generator).
// Integer ranges exclude the maximum; float ranges include both ends.
// The same seed gives the same numbers on every compiler and platform; until Seed is called the
// numbers are those of Seed(0).
#include <cstdint>

namespace maz::Random {

void Seed(uint64_t seed);
int Range(int minInclusive, int maxExclusive); // returns min when max <= min
float Range(float minInclusive, float maxInclusive);
float Value(); // [0, 1]
uint64_t Next();

} // namespace maz::Random
