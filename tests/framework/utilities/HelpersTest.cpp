/*
 * Pins down small helpers with fixed inputs: the step size of a running counter, the conversion of
 * the clock to whole seconds and the lookup of catalogue items. The counter is tested twice, by
 * single steps in a table and by repeating steps until the target is reached.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.hpp"
#include "framework/utilities/AssetCatalogue.hpp"
#include "framework/utilities/NumberHelper.hpp"
#include "framework/utilities/TimeHelper.hpp"

namespace maz {
namespace {

TEST(NumberHelperTest, StepsTowardTheTargetBySizeOfTheDifference) {
    struct Case {
        int from, to, expected;
    };
    // The step is a power of ten below the size of the difference: 12345 moves by 10000, while
    // exactly 100 moves by 10, not 100. The sign follows the direction, so -5 to -12345 gives
    // -10005.
    const Case cases[] = {
        {0, 12345, 10000},    {5, 5, 5},
        {100, 95, 99},        {0, 10, 1},
        {0, 11, 10},          {0, 101, 100},
        {0, 100, 10},         {0, 1001, 1000},
        {0, 100001, 100000},  {0, 2000000, 1000000},
        {0, 1000000, 100000}, {500, -700, -500},
        {-5, -12345, -10005},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberHelper::CountIncremental(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

TEST(NumberHelperTest, ACounterReachesItsTargetWithoutOvershooting) {
    for (int target : {11, 999, 12345, -4321}) {
        int value = 0, steps = 0;
        // The limit of 1000 steps ends the loop if the counter stalls; the comparison with the
        // target then fails instead of the test hanging.
        while (value != target && steps < 1000) {
            const int next = NumberHelper::CountIncremental(value, target);
            EXPECT_LE(std::abs(target - next), std::abs(target - value));
            value = next;
            ++steps;
        }
        EXPECT_EQ(value, target);
    }
    int steps = 0;
    for (int v = 0; v != 10; v = NumberHelper::CountIncremental(v, 10))
        ++steps;
    EXPECT_EQ(steps, 10); // a difference of 10 ends one by one
}

TEST(TimeHelperTest, UtcTimeIsWholeSecondsOfThePinnedClock) {
    Clock::SetUtc(1700000000.75);
    EXPECT_EQ(TimeHelper::UtcTime(), 1700000000);
    // The pinned time is global, so it is released here or later tests would run on it.
    Clock::UseSystemClock();
}

TEST(AssetCatalogueTest, FindsTheFirstListedItemExactly) {
    // The duplicate "tree" shows that list order decides, and "Rock" against "rock" that case
    // matters.
    AssetCatalogue catalogue({{"tree", "TreeA"}, {"tree", "TreeB"}, {"Rock", "Rock"}});
    ASSERT_NE(catalogue.FindByAssetId("tree"), nullptr);
    EXPECT_EQ(catalogue.FindByAssetId("tree")->templateName, "TreeA");
    EXPECT_EQ(catalogue.FindByAssetId("rock"), nullptr);
    EXPECT_EQ(catalogue.FindByAssetId("bush"), nullptr);
}

} // namespace
} // namespace maz
