/*
 * Parses tagged text into plain characters with styled runs, breaks them into lines in pixels, and
 * draws or hit-tests the pieces. Draw and LinkAt take the same path: parse, LayoutLines, then the
 * overlap of lines and runs, so a link's hit area follows the drawn text. Widths come from one
 * measurer shared by all texts, or from an estimate while none is set. Runs and lines hold byte
 * offsets into the plain string, not into the source with its tags. Nothing is cached, so each
 * call parses and measures again.
 */
#include "engine/ui/Text.hpp"

#include "engine/render/Graphics.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace maz {

namespace {

// A function-local static is built on first use, so a measurer can be set even during static
// initialisation.
Text::Measurer& MeasurerSlot() {
    static Text::Measurer m;
    return m;
}

size_t CodePoints(std::string_view s) {
    // UTF-8 continuation bytes look like 10xxxxxx. Counting the other bytes counts code points, so
    // a two-byte letter adds 1.
    size_t n = 0;
    for (char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80) ++n;
    return n;
}

bool ParseHexColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v.front() != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    uint32_t value = 0;
    for (char ch : v) {
        int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                           : -1;
        if (d < 0) return false;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    // Eight digits carry alpha last: #ff000080 is ff0000 with alpha 128/255, about 0.5.
    if (v.size() == 6)
        out = Color::Hex(value);
    else
        out = Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
    return true;
}

std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// The tags open at one point of the text. Colours and links are stacks so that a closing tag
// brings back the outer value; for bold a depth is enough.
struct Style {
    int bold = 0;
    std::vector<Color> colors;
    std::vector<std::string> links;
};

void Append(RichText& rt, std::string_view chars, const Style& st, bool baseBold) {
    if (chars.empty()) return;
    bool bold = baseBold || st.bold > 0;
    bool hasColor = !st.colors.empty();
    // White is just a constant filler for runs without a colour, so that two such runs compare
    // equal below.
    Color color = hasColor ? st.colors.back() : Color::White();
    const std::string& link = st.links.empty() ? std::string() : st.links.back();
    size_t begin = rt.plain.size();
    rt.plain.append(chars);
    if (!rt.runs.empty()) {
        RichTextRun& last = rt.runs.back();
        // Text of unchanged style extends the last run. A swallowed tag such as <i> therefore does
        // not split a word into separately measured and drawn pieces.
        if (last.end == begin && last.bold == bold && last.hasColor == hasColor && last.color == color &&
            last.link == link) {
            last.end = rt.plain.size();
            return;
        }
    }
    rt.runs.push_back({begin, rt.plain.size(), bold, hasColor, color, link});
}

// Handles a tag body ("b", "/link", "color=#fff000"); false when it is not one of ours.
bool ApplyTag(std::string_view tag, Style& st) {
    auto eq = tag.find('=');
    std::string_view name = tag.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    if (name == "b") return ++st.bold, true;
    // Stopping at zero keeps a stray closing tag from cancelling a bold tag that follows it.
    if (name == "/b") return st.bold = std::max(0, st.bold - 1), true;
    // Accepted without any effect, so that these tags do not show up as text.
    if (name == "i" || name == "/i" || name == "u" || name == "/u") return true;
    if (name == "color") {
        Color c;
        // Returning false leaves the tag visible as ordinary characters.
        if (!ParseHexColor(value, c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (name == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (name == "link") {
        st.links.push_back(Unquote(value));
        return true;
    }
    if (name == "/link") {
        if (!st.links.empty()) st.links.pop_back();
        return true;
    }
    return false;
}

} // namespace

RichText RichText::Parse(std::string_view text, bool rich, bool bold) {
    RichText rt;
    Style st;
    size_t i = 0, textStart = 0;
    while (rich && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;
        // Works on a copy, because the text before the tag must still be appended in the old
        // style, and that happens only once the tag is accepted.
        Style next = st;
        if (ApplyTag(text.substr(i + 1, close - i - 1), next)) {
            Append(rt, text.substr(textStart, i - textStart), st, bold);
            st = std::move(next);
            i = textStart = close + 1;
        } else {
            // Moves on by one character instead of past the '>', so a real tag inside the rejected
            // span is still found. In "1 < 2 <b>x" the first '<' stays text and <b> applies.
            ++i;
        }
    }
    // Also the only append when rich is false: the whole text becomes one run.
    Append(rt, text.substr(textStart), st, bold);
    return rt;
}

void Text::SetMeasurer(Measurer m) {
    MeasurerSlot() = std::move(m);
}

Vec2 Text::Measure(std::string_view text, float pixelSize, bool boldFace) {
    if (auto& m = MeasurerSlot()) return m(text, pixelSize, boldFace);
    // Half the pixel size per code point and 1.2 times it in height: "Ag" at 20 pixels measures 20
    // by 24.
    return {0.5f * pixelSize * static_cast<float>(CodePoints(text)), 1.2f * pixelSize};
}

namespace {

// Width of plain[begin, end) drawn with its runs' faces.
float RangeWidth(const RichText& rt, size_t begin, size_t end, float px) {
    float w = 0;
    for (const RichTextRun& run : rt.runs) {
        // Clips the run to the range; runs outside it give b >= e and add nothing.
        size_t b = std::max(begin, run.begin), e = std::min(end, run.end);
        if (b < e) w += Text::Measure(std::string_view(rt.plain).substr(b, e - b), px, run.bold).x;
    }
    return w;
}

} // namespace

std::vector<TextLayoutLine> Text::LayoutLines(const RichText& rt, Vec2 rectPixels, float px) const {
    std::vector<TextLayoutLine> lines;
    const std::string& s = rt.plain;
    // One sample in the base face sets the height of all lines, so bold runs do not change the
    // spacing.
    const float lineH = Measure("Ag", px, bold).y * lineSpacing;
    auto addLine = [&](size_t b, size_t e) {
        // Trailing spaces would push centred and right-aligned lines to the left.
        while (e > b && s[e - 1] == ' ')
            --e;
        lines.push_back({b, e, 0, 0, RangeWidth(rt, b, e, px), lineH});
    };
    size_t paraStart = 0;
    // The <= gives an empty text one empty line, and "a\n" two.
    while (paraStart <= s.size()) {
        size_t paraEnd = s.find('\n', paraStart);
        if (paraEnd == std::string::npos) paraEnd = s.size();
        if (!wrap || rectPixels.x <= 0) {
            addLine(paraStart, paraEnd);
        } else {
            size_t lineStart = paraStart, lastFit = paraStart; // lastFit: end of the last word that fits
            size_t pos = paraStart;
            while (pos < paraEnd) {
                size_t wordEnd = s.find(' ', pos);
                if (wordEnd == std::string::npos || wordEnd > paraEnd) wordEnd = paraEnd;
                // Breaks before the first word that overflows, provided the line already holds
                // one; a word wider than the rect thus stays whole and sticks out. At 10 pixels
                // per character and a width of 50, "aa bb cc" becomes "aa bb" and "cc".
                if (lastFit > lineStart && RangeWidth(rt, lineStart, wordEnd, px) > rectPixels.x) {
                    addLine(lineStart, lastFit);
                    lineStart = pos;
                }
                lastFit = wordEnd;
                pos = wordEnd;
                // Skips the spaces between words so that a wrapped line starts on a word.
                while (pos < paraEnd && s[pos] == ' ')
                    ++pos;
            }
            addLine(lineStart, paraEnd);
        }
        paraStart = paraEnd + 1;
    }
    // Place the block in the rect (origin bottom-left, y up).
    const float total = lineH * static_cast<float>(lines.size());
    const int a = static_cast<int>(alignment);
    const int row = a / 3, col = a % 3; // row 0 upper, 1 middle, 2 lower; col 0 left, 1 centre, 2 right
    // For a 40 pixel block in a rect 100 high, top is 100, 70 or 40. A block that is too tall
    // spills downward for upper, upward for lower and both ways for middle.
    float top = row == 0 ? rectPixels.y : (row == 1 ? (rectPixels.y + total) / 2 : total);
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLayoutLine& l = lines[i];
        // y is the bottom edge of the line, hence i + 1.
        l.y = top - lineH * static_cast<float>(i + 1);
        l.x = col == 0 ? 0 : (col == 1 ? (rectPixels.x - l.width) / 2 : rectPixels.x - l.width);
    }
    return lines;
}

float Text::PixelScale() const {
    return rectTransform().pixelScale();
}

std::string Text::LinkAt(Vec2 screen) const {
    const RectTransform& rt = rectTransform();
    Vec2 local;
    if (!rt.ScreenPointToLocalPoint(screen, local)) return {};
    const float ps = PixelScale();
    if (ps <= 0) return {};
    Rect r = rt.rect();
    // Brings the point into the space of LayoutLines: pixels from the rect's bottom-left corner,
    // not units from the pivot.
    Vec2 p = (local - r.Min()) * ps;
    RichText rich = RichText::Parse(_text, richText, bold);
    const float px = fontSize * ps;
    for (const TextLayoutLine& line : LayoutLines(rich, Vec2{r.w, r.h} * ps, px)) {
        if (p.y < line.y || p.y > line.y + line.height) continue;
        for (const RichTextRun& run : rich.runs) {
            if (run.link.empty()) continue;
            size_t b = std::max(line.begin, run.begin), e = std::min(line.end, run.end);
            if (b >= e) continue;
            // Measured from the line's start through all earlier runs, just as Draw places them.
            float x0 = line.x + RangeWidth(rich, line.begin, b, px);
            float x1 = x0 + RangeWidth(rich, b, e, px);
            if (p.x >= x0 && p.x <= x1) return run.link;
        }
    }
    return {};
}

Vec2 Text::preferredSize() const {
    // A zero scale would make the division at the end fail, so 1 stands in. Measuring at pixel
    // size and dividing back gives canvas units.
    const float ps = PixelScale() > 0 ? PixelScale() : 1;
    RichText rich = RichText::Parse(_text, richText, bold);
    const float px = fontSize * ps;
    float w = 0;
    size_t lines = 0;
    size_t start = 0;
    while (start <= rich.plain.size()) {
        size_t end = rich.plain.find('\n', start);
        if (end == std::string::npos) end = rich.plain.size();
        // Only explicit newlines break lines here; wrap is ignored, so this is the width the text
        // needs to stay unwrapped.
        w = std::max(w, RangeWidth(rich, start, end, px));
        ++lines;
        start = end + 1;
    }
    float h = Measure("Ag", px, bold).y * lineSpacing * static_cast<float>(lines);
    return Vec2{w, h} / ps;
}

void Text::Draw(const UiDrawContext& ctx) {
    Color base = drawColor();
    if (base.a <= 0 || _text.empty()) return;
    const float ps = ctx.pixelScale;
    if (ps <= 0) return;
    Rect r = ctx.rect.rect();
    RichText rich = RichText::Parse(_text, richText, bold);
    const float px = fontSize * ps;
    for (const TextLayoutLine& line : LayoutLines(rich, Vec2{r.w, r.h} * ps, px)) {
        for (const RichTextRun& run : rich.runs) {
            size_t b = std::max(line.begin, run.begin), e = std::min(line.end, run.end);
            if (b >= e) continue;
            float x = line.x + RangeWidth(rich, line.begin, b, px);
            // The left end of the piece at half the line's height, turned from pixels back into
            // local units because ToScreen applies the scale again.
            Vec2 anchorLocal = r.Min() + Vec2{x, line.y + line.height / 2} / ps;
            // A tag colour replaces the base colour and its tint, but the alphas multiply so that
            // fading the text fades tagged parts too: 0.5 and 0.5 give 0.25.
            Color c =
                run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
            ctx.graphics.DrawText(std::string_view(rich.plain).substr(b, e - b), ctx.ToScreen(anchorLocal),
                                  px, run.bold, c, TextAlign::Left);
        }
    }
}

} // namespace maz
