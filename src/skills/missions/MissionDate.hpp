#pragma once
// The first-start date of the daily missions ("FirstLaunchDate"): local date and time written as
// ISO 8601 ("2027-01-15T08:30:00"), the same in every language. Older saves wrote the device
// culture's general date-and-time form; those are read too ("1/15/2027 8:30:00 AM",
// "15.01.2027 08:30:00", "15/01/2027 08:30:00", "2027/01/15 8:30:00").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maz::MissionDate {

// Local seconds: Unix seconds shifted by the local offset (Clock::LocalSeconds()).
std::string FormatIso(int64_t localSeconds);
std::optional<int64_t> ParseIso(std::string_view text);
std::optional<int64_t> ParseCulture(std::string_view text);
// ISO first, then the culture forms.
std::optional<int64_t> Parse(std::string_view text);
// Whole days from `first` to `now` (truncated); -1 when `now` lies before `first`.
int DaysSince(int64_t first, int64_t now);

} // namespace maz::MissionDate
