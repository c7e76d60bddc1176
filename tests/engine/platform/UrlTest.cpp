/*
 * Tests which addresses count as web addresses and what OpenUrl does with them. Both tests walk
 * the same table, so IsWebAddress and OpenUrl are held to the same answers. An opener that only
 * records its argument stands in for the system's.
 */
#include "engine/platform/Url.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace maz {
namespace {

// The scheme matches in any letter case. A host is required, so a port or user name alone is not
// enough, and spaces or control characters are refused.
const struct {
    const char* url;
    bool web;
} kAddresses[] = {
    {"https://example.com/x?y", true},
    {"HTTP://A.B", true},
    {"hTTpS://example.com/", true},
    {"http://localhost:8080/privacy#top", true},
    {"https://user@example.com", true},
    {"http://[::1]:80/", true},
    {"http://example.com?q=a/b", true},
    {"javascript:alert(1)", false},
    {"javascript://example.com/%0Aalert(1)", false},
    {"file:///etc/passwd", false},
    {"http://", false},
    {"https://", false},
    {"http:///path", false},
    {"https://:443/", false},
    {"http://user@/", false},
    {"http://example.com:port/", false},
    {"http://[::1", false},
    {"ftp://x", false},
    {" http://x", false},
    {"http://x ", false},
    {"http://a b.com", false},
    {"http://x/\n", false},
    {"http://x/\t", false},
    {"http:\\\\x", false},
    {"mailto:a@b", false},
    {"http:example.com", false},
    {"//example.com", false},
    {"httpx://example.com", false},
    {"", false},
};

TEST(UrlTest, OnlyAbsoluteWebAddressesAreAccepted) {
    for (const auto& c : kAddresses)
        EXPECT_EQ(IsWebAddress(c.url), c.web) << '"' << c.url << '"';
}

TEST(UrlTest, OpenUrlPassesWebAddressesOnAndRefusesTheRestWithOneLogLine) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    test::LogCapture log;
    std::vector<std::string> expected;
    size_t refused = 0;
    for (const auto& c : kAddresses) {
        EXPECT_EQ(OpenUrl(c.url), c.web) << c.url;
        if (c.web) {
            expected.push_back(c.url);
        } else {
            ++refused;
        }
    }
    // The opener refers to the local vector, so it must be removed before the test ends.
    SetUrlOpener({});
    EXPECT_EQ(opened, expected);
    // The two counts together show that each log line is a warning, with none for accepted
    // addresses.
    EXPECT_EQ(log.lines.size(), refused);
    EXPECT_EQ(static_cast<size_t>(log.Count(LogLevel::Warning)), refused);
    // Some refused addresses contain a newline, which must not split the log line.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.second.find('\n'), std::string::npos) << line.second;
}

} // namespace
} // namespace maz
