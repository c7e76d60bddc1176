#pragma once
// Wall clocks, injectable. By default they read the system clock; SetUtc pins the UTC clock to a
// value that then advances only with Advance (the frame loop calls it with game time), so tests
// and --clock runs are deterministic.
#include <cstdint>
#include <string>

namespace maz::Clock {

int64_t UtcSeconds();       // Unix seconds, UTC
double UtcSecondsPrecise(); // with the fraction
int LocalOffsetSeconds();   // local time minus UTC, seconds
int64_t LocalSeconds();     // UtcSeconds() + LocalOffsetSeconds()

void SetUtc(double unixSeconds); // pin the clock (injectable clock)
void SetLocalOffset(int seconds);
void UseSystemClock(); // back to the real clock (and real offset)
bool IsPinned();
void Advance(double seconds); // moves a pinned clock; ignored otherwise

// Local calendar helpers.
int64_t LocalMidnight(int64_t localSeconds);         // start of that local day, local seconds
std::string LocalDateString(int64_t utcSeconds);     // "YYYY-MM-DD" in local time
int64_t DaysBetween(int64_t utcFrom, int64_t utcTo); // whole local days elapsed

} // namespace maz::Clock
