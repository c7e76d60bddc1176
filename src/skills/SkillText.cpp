/*
 * Turns skill values, gains and levels into menu text, with NaN and infinity shown as zero in the
 * first two.
 */
#include "skills/SkillText.hpp"

#include "engine/platform/Format.hpp"

#include <charconv>
#include <cmath>

namespace maz::SkillText {

std::string Value(float value) {
    if (!std::isfinite(value)) return "0";
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // to_chars writes negative zero as "-0", which would show a stray minus sign.
    return s == "-0" ? "0" : s;
}

std::string Gain(float gain) {
    const double g = std::isfinite(gain) ? static_cast<double>(gain) : 0.0;
    std::string one = Format::OneDecimal(g);
    // Below 0.005 the second decimal would be zero too, so the one-decimal text stays.
    if (one != "0.0" || std::fabs(g) < 0.005) return "+ " + one;
    // Hundredths, a half to the even digit (OneDecimal of the value times ten, moved one place).
    std::string tenths = Format::OneDecimal(g * 10.0); // "0.3" for 0.03
    const bool negative = tenths.front() == '-';
    if (negative) tenths.erase(0, 1);
    const size_t dot = tenths.find('.');
    std::string whole = tenths.substr(0, dot), digit = tenths.substr(dot + 1);
    // For 0.03, tenths is "0.3"; padding "0" to "00" leaves a digit on each side of the moved
    // point, giving "0.03".
    if (whole.size() < 2) whole.insert(0, 2 - whole.size(), '0');
    std::string out = whole.substr(0, whole.size() - 1) + "." + whole.back() + digit;
    return std::string("+ ") + (negative ? "-" : "") + out;
}

std::string Level(int levelCounter) {
    return "Level " + std::to_string(levelCounter + 1) + " / 100";
}

} // namespace maz::SkillText
