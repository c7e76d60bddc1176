/*
 * Checks the text conversions of Format from tables of inputs and expected results. One test
 * parses the same text as a float and as an int, since a text can be valid for one and not the
 * other. The other test compares printed numbers with exact strings, mostly at the edges: halves,
 * tiny negatives, and the smallest int and long long.
 */
#include "engine/platform/Format.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace maz {
namespace {

// Turns an optional into text, so a missing value and a number can be compared, and a failure
// prints both sides readably.
template <typename T>
std::string Show(const std::optional<T>& v) {
    // std::to_string writes a float with six decimals, so 1.5f shows as "1.500000", and float
    // results are compared only to that precision.
    return v ? std::to_string(*v) : std::string("none");
}

// The int column is the stricter one: "1e3" is 1000 as a float but no int. 2147483648 is one past
// INT_MAX, so only the float parse accepts it, while 1e39 is past the largest float (about 3.4e38)
// and fails both.
TEST(FormatTest, ParsingIsInvariantAndTakesTheWholeText) {
    const struct {
        const char* text;
        std::optional<float> f;
        std::optional<int> i;
    } cases[] = {
        {"1.5", 1.5f, std::nullopt},
        {"  -0.25\t", -0.25f, std::nullopt},
        {"+2", 2.0f, 2},
        {"42", 42.0f, 42},
        {" -7 ", -7.0f, -7},
        {"1e3", 1000.0f, std::nullopt},
        {".5", 0.5f, std::nullopt},
        {"1,5", std::nullopt, std::nullopt}, // a comma is never a decimal point
        {"1,000", std::nullopt, std::nullopt},
        {"1.5x", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
        {"2147483647", 2147483647.0f, INT_MAX},
        {"2147483648", 2147483648.0f, std::nullopt},
        {"-2147483648", -2147483648.0f, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(Show(Format::ParseFloat(c.text)), Show(c.f));
        EXPECT_EQ(Show(Format::ParseInt(c.text)), Show(c.i));
    }
}

// Rounding differs by function. Percent turns 12.5 into 13, while OneDecimal takes 2.25 to the
// even tenth, 2.2. A result that rounds to zero carries no minus sign. TimeSecMillis rounds to
// whole milliseconds before it splits them, so 9.9996 gives "10:000" and not "09:1000"; it has no
// minutes, and negative times print as zero.
TEST(FormatTest, NumbersPrintInTheGamesFormats) {
    const struct {
        std::string got;
        const char* want;
    } cases[] = {
        {Format::Signed(5), "+5"},
        {Format::Signed(0), "+0"},
        {Format::Signed(-3), "-3"},
        {Format::Signed(INT_MIN), "-2147483648"},
        {Format::Percent(0.456f), "46%"},
        {Format::Percent(0.0f), "0%"},
        {Format::Percent(1.0f), "100%"},
        {Format::Percent(0.125f), "13%"}, // half away from zero
        {Format::Percent(0.005f), "1%"},  // 0.005f * 100 is 0.49999998...: still a half
        {Format::Percent(0.045f), "5%"},
        {Format::Percent(-0.125f), "-13%"},
        {Format::Percent(-0.004f), "0%"},
        {Format::Percent(1.5f), "150%"},
        {Format::Grouped(0), "0"},
        {Format::Grouped(999), "999"},
        {Format::Grouped(1000), "1,000"},
        {Format::Grouped(12345), "12,345"},
        {Format::Grouped(-1234567), "-1,234,567"},
        {Format::Grouped(LLONG_MIN), "-9,223,372,036,854,775,808"},
        {Format::OneDecimal(2.25), "2.2"}, // half to even
        {Format::OneDecimal(2.35), "2.4"},
        {Format::OneDecimal(0.05), "0.0"},
        {Format::OneDecimal(0.15), "0.2"},
        {Format::OneDecimal(2.35f), "2.4"}, // a float's error is larger than a double's
        {Format::OneDecimal(0.25f), "0.2"},
        {Format::OneDecimal(2.2 + 0.05), "2.2"}, // arithmetic noise on a half
        {Format::OneDecimal(2.26), "2.3"},
        {Format::OneDecimal(2.24), "2.2"},
        {Format::OneDecimal(-2.25), "-2.2"},
        {Format::OneDecimal(-0.04), "0.0"},
        {Format::OneDecimal(7.0), "7.0"},
        {Format::OneDecimal(1234.56), "1234.6"},
        {Format::TimeSecMillis(65.5), "65:500"},
        {Format::TimeSecMillis(5.25), "05:250"},
        {Format::TimeSecMillis(0.0), "00:000"},
        {Format::TimeSecMillis(1.001), "01:001"},
        {Format::TimeSecMillis(9.9996), "10:000"},
        {Format::TimeSecMillis(125.0), "125:000"},
        {Format::TimeSecMillis(-3.0), "00:000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

} // namespace
} // namespace maz
