#include "engine/platform/Format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace maz::Format {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Drops one leading '+' (from_chars takes only '-'); "+-1" and a lone "+" stay invalid.
bool SkipPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return !text.empty() && text.front() != '-' && text.front() != '+';
}

// Rounds to a whole number. Decimal values such as 2.35 or 0.005 are not exact in binary, and
// float inputs widened to double drift further (0.005f * 100 = 0.49999998...). A value within a
// small relative distance of a half is taken to be that half, so the rule the designer sees
// (half to even, or half away from zero) applies to the number as written.
double RoundWhole(double x, bool halfToEven) {
    const double floor = std::floor(x);
    const double frac = x - floor;
    const double eps = std::min(1e-3, 1e-6 * std::max(1.0, std::fabs(x)));
    if (std::fabs(frac - 0.5) <= eps) {
        if (halfToEven) return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
        return x < 0.0 ? floor : floor + 1.0;
    }
    return frac < 0.5 ? floor : floor + 1.0;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Whole numbers we can print through long long without overflow.
constexpr double kWholeLimit = 9.0e18;

} // namespace

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!SkipPlus(text) || text.empty()) return std::nullopt;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!SkipPlus(text) || text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Signed(int value) {
    // Appended, not prefixed: g++ 12 at -O3 warns falsely about "literal" + std::string.
    std::string out = value >= 0 ? "+" : "";
    out += std::to_string(value);
    return out;
}

std::string Percent(float fraction) {
    const double x = static_cast<double>(fraction) * 100.0;
    if (!std::isfinite(x)) return std::string(NonFinite(x)) + "%";
    const double r = RoundWhole(x, false);
    if (std::fabs(r) >= kWholeLimit) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f%%", r);
        return buf;
    }
    const auto n = static_cast<long long>(r);
    return std::to_string(n) + "%"; // r == -0.0 gives n == 0: never "-0%"
}

std::string Grouped(long long value) {
    // Work on the magnitude as unsigned so the most negative value has a magnitude too.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string OneDecimal(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const double tenths = RoundWhole(value * 10.0, true);
    if (std::fabs(tenths) >= kWholeLimit) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
        return buf;
    }
    const auto n = static_cast<long long>(tenths);
    const unsigned long long magnitude = n < 0 ? 0ull - static_cast<unsigned long long>(n) : n;
    // A value that rounds to zero prints as "0.0", not "-0.0".
    std::string out = n < 0 ? "-" : "";
    out += std::to_string(magnitude / 10);
    out += '.';
    out += static_cast<char>('0' + magnitude % 10);
    return out;
}

std::string TimeSecMillis(double seconds) {
    // A timer never shows negative time; NaN shows as zero too.
    if (!(seconds > 0.0)) seconds = 0.0;
    seconds = std::min(seconds, 1.0e15);
    const long long totalMillis = std::llround(seconds * 1000.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%03lld", totalMillis / 1000, totalMillis % 1000);
    return buf;
}

double WidenShortest(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double wide = 0.0;
    const auto parsed = std::from_chars(buf, written.ptr, wide);
    if (written.ec != std::errc() || parsed.ec != std::errc() || static_cast<float>(wide) != value)
        return static_cast<double>(value);
    return wide;
}

} // namespace maz::Format
