#pragma once
// Number parsing and formatting that do not depend on the device's locale.
#include <optional>
#include <string>
#include <string_view>

namespace maz::Format {

std::optional<float> ParseFloat(std::string_view text); // invariant: '.' decimal point
std::optional<int> ParseInt(std::string_view text);
std::string Signed(int value);             // "+0;-#": "+5", "+0", "-3"
std::string Percent(float fraction);       // "0%": 0.456 -> "46%"
std::string Grouped(long long value);      // device-style thousands: 12,345
std::string OneDecimal(double value);      // rounded half to even: 2.25 -> "2.2"
std::string TimeSecMillis(double seconds); // "{0:00}:{1:000}": 5.25 -> "05:250"

// The double whose shortest text equals the float's shortest text (0.1f -> 0.1, not
// 0.100000001490116). Use it to store floats in JSON: the file reads "0.1" and loads back to 0.1f.
double WidenShortest(float value);

} // namespace maz::Format
