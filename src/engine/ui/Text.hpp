#pragma once
// A UI text: content in the element's rect, laid out in lines (explicit '\n' and, with wrap, at
// spaces to fit the rect's width), aligned inside the rect.
//
// Rich text (richText, on by default): <b>..</b>, <i>..</i> and <u>..</u> (drawn plain),
// <color=#RRGGBB[AA]>..</color>, and links <link="ID">label</link> (also <link=ID>); other tags
// show as written. LinkAt gives the id of the link under a screen point.
//
// fontSize is in canvas units (reference pixels on a screen-space canvas): the pixel size is
// fontSize times the element's scale on screen.
#include "engine/ui/Graphic.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace maz {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The pieces of a parsed rich text: plain text plus styled runs over byte ranges of it.
struct RichTextRun {
    size_t begin = 0, end = 0; // bytes of plain
    bool bold = false;
    bool hasColor = false;
    Color color;
    std::string link;
};
struct RichText {
    std::string plain;
    std::vector<RichTextRun> runs; // cover plain in order, without gaps
    static RichText Parse(std::string_view text, bool rich, bool bold);
};

// One laid-out line: a byte range of the plain text and its box in layout pixels (origin at the
// rect's bottom-left, y up).
struct TextLayoutLine {
    size_t begin = 0, end = 0;
    float x = 0, y = 0, width = 0, height = 0; // y: bottom of the line box
};

class Text : public Graphic {
    MAZ_COMPONENT(Text, Graphic)
public:
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The link id under a screen point, "" when there is none.
    std::string LinkAt(Vec2 screen) const;
    // The preferred size of the content in canvas units (no wrap).
    Vec2 preferredSize() const;

    void Draw(const UiDrawContext& ctx) override;

    // Text measuring: the canvas renderer installs its Graphics; without one an even-width
    // estimate is used (0.5 em per character, 1.2 em lines). Returns the size in pixels.
    using Measurer = std::function<Vec2(std::string_view text, float pixelSize, bool bold)>;
    static void SetMeasurer(Measurer m);
    static Vec2 Measure(std::string_view text, float pixelSize, bool bold);

    // The lines for a rect of the given pixel size at pixelSize (exposed for the tests).
    std::vector<TextLayoutLine> LayoutLines(const RichText& rich, Vec2 rectPixels, float pixelSize) const;

private:
    float PixelScale() const;
    std::string _text;
};

} // namespace maz
