/*
 * Pins down the shared random generator, whose state is static and is set with Random::Seed. One
 * test compares exact outputs for a fixed seed; the others check bounds and spread over many
 * draws. Each test seeds first, so its result does not depend on which tests ran before it.
 */
#include "engine/platform/Random.hpp"

#include <cfloat>
#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace maz {
namespace {

// Saves carry seeds and scripted runs replay them: the numbers must not depend on the compiler
// or standard library. These values were produced once and must never change.
TEST(RandomTest, SeedGivesTheSameNumbersEverywhere) {
    Random::Seed(12345);
    const std::vector<uint64_t> next = {Random::Next(), Random::Next(), Random::Next()};
    // Each call advances the one shared state, so the order of these draws is part of the expected
    // numbers. Braced lists are evaluated from left to right, which keeps that order fixed.
    const std::vector<int> ints = {Random::Range(0, 100), Random::Range(0, 100), Random::Range(-5, 5)};
    const std::vector<float> floats = {Random::Value(), Random::Range(-10.0f, 10.0f)};
    EXPECT_EQ(next, (std::vector<uint64_t>{13720838825685603483ull, 2398916695208396998ull,
                                           17770384849984869256ull}));
    EXPECT_EQ(ints, (std::vector<int>{4, 55, -5}));
    EXPECT_EQ(floats, (std::vector<float>{0.159777284f, -4.08390999f}));

    Random::Seed(12345);
    EXPECT_EQ(Random::Next(), next[0]);
    Random::Seed(12346);
    EXPECT_NE(Random::Next(), next[0]);
}

// An empty or reversed range such as {5, 5} or {7, 2} gives the minimum instead of failing.
TEST(RandomTest, IntRangesIncludeTheMinimumAndExcludeTheMaximum) {
    const struct {
        int min, max;
    } cases[] = {{0, 1}, {-3, 3}, {0, 11}, {5, 5}, {7, 2}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX}};
    Random::Seed(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::Range(c.min, c.max));
        if (c.max <= c.min) {
            EXPECT_EQ(seen, std::set<int>{c.min});
            continue;
        }
        EXPECT_GE(*seen.begin(), c.min);
        EXPECT_LT(*seen.rbegin(), c.max);
        // Computed in long long because INT_MIN to INT_MAX spans 4294967295 values, which
        // overflows int.
        const long long span = static_cast<long long>(c.max) - c.min;
        if (span <= 16) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span); // every value turns up
        }
    }
}

TEST(RandomTest, IntRangeIsEvenlySpread) {
    Random::Seed(99);
    int counts[10] = {};
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++counts[Random::Range(0, 10)];
    // 10000 hits are expected per value, and 1000 either way are allowed. The usual deviation is
    // only about 95, so a failure means a real bias.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 10, draws / 100);
}

// Unlike the int ranges, the maximum itself is allowed here.
TEST(RandomTest, FloatRangesStayWithinBothEnds) {
    const struct {
        float min, max;
    } cases[] = {{0.0f, 1.0f}, {-10.0f, 10.0f}, {1.0f, 10.0f},
                 {5.0f, 5.0f}, {3.0f, -3.0f},   {-FLT_MAX, FLT_MAX}};
    Random::Seed(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        double sum = 0.0;
        constexpr int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            const float v = Random::Range(c.min, c.max);
            if (c.max <= c.min) {
                ASSERT_EQ(v, c.min);
                continue;
            }
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            sum += v;
        }
        // For -FLT_MAX to FLT_MAX the width overflows to infinity, so the mean is not checked
        // there.
        if (c.max > c.min && c.max - c.min < 100.0f) {
            EXPECT_NEAR(sum / draws, (static_cast<double>(c.min) + c.max) / 2, (c.max - c.min) * 0.01);
        }
    }
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

} // namespace
} // namespace maz
