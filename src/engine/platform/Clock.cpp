/*
 * One static State decides the time for every function here: a pinned UTC value and a fixed local
 * offset, each of which can be set without the other. UtcSecondsPrecise is the single source of
 * the current time, and OffsetAt supplies the local offset for a given instant. Calendar functions
 * add that offset first and then floor-divide by the length of a day.
 */
#include "engine/platform/Clock.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace maz::Clock {
namespace {

struct State {
    bool pinned = false;
    double pinnedUtc = 0.0;
    std::optional<int> offset; // set by SetLocalOffset
};
State& S() {
    static State s;
    return s;
}

// Integer division truncates toward zero, which would put times before 1970 in the wrong day: -1 /
// 86400 is 0, but FloorDiv gives -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr int64_t kDay = 86400;

// The offset the system's time zone has at that instant (summer time included).
int SystemOffsetAt(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // If the conversion fails, local time falls back to UTC.
    if (::localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

int OffsetAt(int64_t utcSeconds) {
    const State& s = S();
    return s.offset ? *s.offset : SystemOffsetAt(utcSeconds);
}

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's civil_from_days).
void CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    // Moves day 0 to 1 March of year 0, so a leap day falls at the end of a counted year.
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March, so 10 and 11 are January and February of the next calendar
    // year. For days = 0, era is 4, doe 135080, yoe 369 and doy 306; mp is then 10, giving day 1,
    // month 1 and year 369 + 1600 + 1 = 1970.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

double UtcSecondsPrecise() {
    const State& s = S();
    if (s.pinned) return s.pinnedUtc;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int64_t UtcSeconds() {
    // floor, not a bare cast, so -0.5 becomes -1 and seconds before 1970 round the same way as
    // later ones.
    return static_cast<int64_t>(std::floor(UtcSecondsPrecise()));
}

int LocalOffsetSeconds() {
    return OffsetAt(UtcSeconds());
}

int64_t LocalSeconds() {
    // Read once, so the offset belongs to the same instant it is added to.
    const int64_t utc = UtcSeconds();
    return utc + OffsetAt(utc);
}

void SetUtc(double unixSeconds) {
    State& s = S();
    s.pinned = true;
    s.pinnedUtc = unixSeconds;
}

void SetLocalOffset(int seconds) {
    // Applies to every instant, with no summer-time changes, until UseSystemClock clears it.
    S().offset = seconds;
}

void UseSystemClock() {
    State& s = S();
    s.pinned = false;
    s.pinnedUtc = 0.0;
    s.offset.reset();
}

bool IsPinned() {
    return S().pinned;
}

void Advance(double seconds) {
    State& s = S();
    if (s.pinned) s.pinnedUtc += seconds;
}

int64_t LocalMidnight(int64_t localSeconds) {
    return FloorDiv(localSeconds, kDay) * kDay;
}

std::string LocalDateString(int64_t utcSeconds) {
    int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(FloorDiv(utcSeconds + OffsetAt(utcSeconds), kDay), year, month, day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d", static_cast<long long>(year), month, day);
    return buf;
}

// With an offset of 3600, going from 82799 to 82800 counts as 1 day, since local time passes from
// 86399 to 86400. The result is negative when utcTo lies on an earlier local day.
int64_t DaysBetween(int64_t utcFrom, int64_t utcTo) {
    // Count the local midnights crossed: each end is taken with the offset it has itself, so a
    // summer-time change in between does not shift a day.
    return FloorDiv(utcTo + OffsetAt(utcTo), kDay) - FloorDiv(utcFrom + OffsetAt(utcFrom), kDay);
}

} // namespace maz::Clock
