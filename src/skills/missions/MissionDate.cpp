/*
 * Converts between local seconds and calendar text with plain integer arithmetic, without the C
 * library's date functions. Both parsers extract six numbers and pass them to Make, which rejects
 * impossible dates and counts days through DaysFromCivil; FormatIso goes the other way through
 * CivilFromDays. Failed parsing returns nullopt, so a caller can try another form.
 */
#include "skills/missions/MissionDate.hpp"

#include <cctype>
#include <cstdio>
#include <vector>

namespace maz::MissionDate {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years run from March here, so January and February belong to the year before and the leap
    // day falls last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01.
    // For 1970-01-01: era 4, yoe 369, doy 306, doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing, so the last day of a leap year does not spill into
    // the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

int DaysInMonth(int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

std::optional<int64_t> Make(int64_t y, int mo, int d, int h, int mi, int s) {
    // The month is tested before DaysInMonth, which indexes its table with it.
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 ||
        mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

} // namespace

std::string FormatIso(int64_t t) {
    // Rounds down for times before 1970: -1 gives day -1 and rest 86399, which is 23:59:59, where
    // plain division would give day 0 and a negative rest.
    int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    int64_t rest = t - days * 86400;
    int64_t y = 0;
    int m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(y), m, d,
                  static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60),
                  static_cast<int>(rest % 60));
    return buf;
}

std::optional<int64_t> ParseIso(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ss exactly.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    auto num = [&](size_t at, size_t n) -> int {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
            v = v * 10 + (s[i] - '0');
        }
        return v;
    };
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), sec = num(17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0) return std::nullopt;
    return Make(y, mo, d, h, mi, sec);
}

std::optional<int64_t> ParseCulture(std::string_view s) {
    // Six numbers (date, then time) with their date separator, and an optional AM/PM.
    std::vector<int> n;
    std::vector<int> digits;
    char dateSep = 0;
    int ampm = 0; // 1 AM, 2 PM
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            int v = 0, len = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && len < 5) {
                v = v * 10 + (s[i] - '0');
                ++i;
                ++len;
            }
            // Five digits at most keep v within int; a longer run fails instead of being split
            // into two numbers.
            if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
            n.push_back(v);
            digits.push_back(len);
            continue;
        }
        // Date separators are accepted only until the third number is read, and must all be the
        // same character.
        if ((c == '/' || c == '.' || c == '-') && n.size() < 3) {
            if (dateSep && dateSep != c) return std::nullopt;
            dateSep = c;
        } else if (c == 'A' || c == 'a' || c == 'P' || c == 'p') {
            if (i + 1 >= s.size() || (s[i + 1] != 'M' && s[i + 1] != 'm') || ampm) return std::nullopt;
            ampm = c == 'A' || c == 'a' ? 1 : 2;
            ++i;
        } else if (c != ' ' && c != ':' && c != ',') {
            return std::nullopt;
        }
        ++i;
    }
    if (n.size() != 6 || !dateSep) return std::nullopt;
    int h = n[3];
    if (ampm) {
        if (h < 1 || h > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 8 PM becomes 20.
        h = h % 12 + (ampm == 2 ? 12 : 0);
    }
    int64_t y = 0;
    int mo = 0, d = 0;
    if (digits[0] == 4) { // yyyy/MM/dd
        y = n[0], mo = n[1], d = n[2];
    } else if (digits[2] == 4) {
        // 1/15/2027 is 15 January, since 15 cannot be a month. 3/4/2027 is 3 April without AM/PM
        // and 4 March with it; 15/1/2027 stays day first even with AM/PM.
        y = n[2];
        // Month first with AM/PM (the US form) or when the second number cannot be a month.
        const bool monthFirst = dateSep == '/' && (ampm != 0 || n[1] > 12) && n[0] <= 12;
        mo = monthFirst ? n[0] : n[1];
        d = monthFirst ? n[1] : n[0];
    } else {
        return std::nullopt;
    }
    return Make(y, mo, d, h, n[4], n[5]);
}

std::optional<int64_t> Parse(std::string_view text) {
    if (auto t = ParseIso(text)) return t;
    return ParseCulture(text);
}

int DaysSince(int64_t first, int64_t now) {
    if (now < first) return -1;
    const int64_t d = (now - first) / 86400;
    // The cap keeps the result inside int; 86399 seconds still count as day 0.
    return d > 1000000 ? 1000000 : static_cast<int>(d);
}

} // namespace maz::MissionDate
