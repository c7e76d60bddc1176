/*
 * Checks the clock's whole and fractional seconds, its local offset and its calendar arithmetic.
 * PinnedClock replaces system time for a scope, and ZoneOverride replaces the process's time zone,
 * so expected values do not depend on the machine. Both are scoped objects that undo their change
 * on leaving, and the zone is set before the clock is pinned.
 */
#include "engine/platform/Clock.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

namespace maz {
namespace {

using test::PinnedClock;

// Sets the process's time zone (a POSIX rule, so no zone database is needed) for one test.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* tz) {
        // Copied at once, because the pointer from getenv may become invalid when setenv changes
        // the variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another override.
    ZoneOverride(const ZoneOverride&) = delete;
    ZoneOverride& operator=(const ZoneOverride&) = delete;
    ~ZoneOverride() {
        if (_old) {
            ::setenv("TZ", _old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from being set to an empty string; the
    // destructor then removes the variable.
    std::optional<std::string> _old;
};

// POSIX counts offsets westward, so -1 means one hour ahead of UTC. Summer time runs from the last
// Sunday in March to the last Sunday in October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(ClockTest, PinnedClockMovesOnlyWithAdvance) {
    {
        PinnedClock pin(1000.25);
        EXPECT_TRUE(Clock::IsPinned());
        EXPECT_EQ(Clock::UtcSeconds(), 1000);
        EXPECT_DOUBLE_EQ(Clock::UtcSecondsPrecise(), 1000.25);
        // 1000.25 + 0.5 = 1000.75 still reads as 1000; the next quarter reaches 1001. These
        // fractions are exact in binary, while 1/60 is not, hence the tolerance after the loop.
        Clock::Advance(0.5);
        EXPECT_EQ(Clock::UtcSeconds(), 1000);
        Clock::Advance(0.25);
        EXPECT_EQ(Clock::UtcSeconds(), 1001);
        for (int frame = 0; frame < 60; ++frame)
            Clock::Advance(1.0 / 60.0);
        EXPECT_NEAR(Clock::UtcSecondsPrecise(), 1002.0, 1e-9);
        Clock::SetUtc(-0.5); // before 1970 whole seconds round down
        EXPECT_EQ(Clock::UtcSeconds(), -1);
    }
    EXPECT_FALSE(Clock::IsPinned());
    const auto system = static_cast<int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(Clock::UtcSeconds()), static_cast<double>(system), 5.0);
    Clock::Advance(1e6); // ignored by the system clock
    EXPECT_NEAR(static_cast<double>(Clock::UtcSeconds()), static_cast<double>(system), 5.0);
}

TEST(ClockTest, LocalOffsetComesFromTheZoneAtTheClocksTimeUnlessSet) {
    ZoneOverride zone(kCentralEurope);
    PinnedClock pin(1704067200); // 2024-01-01 00:00 UTC, winter
    EXPECT_EQ(Clock::LocalOffsetSeconds(), 3600);
    EXPECT_EQ(Clock::LocalSeconds(), 1704067200 + 3600);
    Clock::SetUtc(1719792000); // 2024-07-01 00:00 UTC, summer time
    EXPECT_EQ(Clock::LocalOffsetSeconds(), 7200);

    Clock::SetLocalOffset(-5 * 3600);
    EXPECT_EQ(Clock::LocalOffsetSeconds(), -5 * 3600);
    EXPECT_EQ(Clock::LocalSeconds(), 1719792000 - 5 * 3600);
    // Midnight UTC on 1 July is 19:00 on 30 June at five hours behind.
    EXPECT_EQ(Clock::LocalDateString(1719792000), "2024-06-30");
}

TEST(ClockTest, CalendarDaysFollowLocalMidnights) {
    const struct {
        int offset;
        int64_t from, to;
        const char* fromDate;
        const char* toDate;
        int64_t days;
    } cases[] = {
        {0, 1709164740, 1709164860, "2024-02-28", "2024-02-29", 1},                // 23:59 -> 00:01, leap day
        {0, 1709164860, 1709164860 + 86280, "2024-02-29", "2024-02-29", 0},        // 00:01 -> 23:59
        {0, 1709164860, 1709164740, "2024-02-29", "2024-02-28", -1},               // backwards
        {3600, 1704065400, 1704065400 + 2 * 86400, "2024-01-01", "2024-01-03", 2}, // 23:30 UTC is 00:30 local
        {-5 * 3600, 1709262000, 1709262000 + 3 * 3600, "2024-02-29", "2024-03-01", 1},
        {0, -1, 0, "1969-12-31", "1970-01-01", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fromDate) + " -> " + c.toDate);
        // The explicit offset, even 0, keeps the host's zone out of the results.
        PinnedClock pin(0, c.offset);
        EXPECT_EQ(Clock::LocalDateString(c.from), c.fromDate);
        EXPECT_EQ(Clock::LocalDateString(c.to), c.toDate);
        EXPECT_EQ(Clock::DaysBetween(c.from, c.to), c.days);
    }

    // Midnight of a local time; before 1970 it still rounds down to the start of the day.
    EXPECT_EQ(Clock::LocalMidnight(1709164740), 1709164740 - (23 * 3600 + 59 * 60));
    EXPECT_EQ(Clock::LocalMidnight(1709164800), 1709164800);
    // Rounding toward zero would give 0, the following midnight.
    EXPECT_EQ(Clock::LocalMidnight(-1), -86400);
}

TEST(ClockTest, DaysAcrossASummerTimeChangeUseEachEndsOwnOffset) {
    ZoneOverride zone(kCentralEurope);
    PinnedClock pin(1711837800);
    // 2024-03-30 23:30 CET to 2024-04-01 00:30 CEST (clocks went forward on the 31st).
    const int64_t from = 1711837800;
    const int64_t to = 1711924200;
    EXPECT_EQ(Clock::LocalDateString(from), "2024-03-30");
    EXPECT_EQ(Clock::LocalDateString(to), "2024-04-01");
    // The ends are exactly 86400 seconds apart, yet two dates apart: the first is read at +1 h,
    // the second at +2 h. Using +1 h for both would put the second at 23:30 on the 31st and give
    // 1.
    EXPECT_EQ(Clock::DaysBetween(from, to), 2);
}

} // namespace
} // namespace maz
