// Rich text parsing, line layout and the link under a screen point. Measuring uses the even-width
// estimate (0.5 em per character, 1.2 em lines) so positions are exact.
#include "UiTestSupport.hpp"

using namespace maz;
using maz::test::RecordingGraphics;
using maz::test::UiFixture;

namespace {

TEST(RichTextTest, TagsBecomeRunsAndUnknownTagsStayAsWritten) {
    RichText rt = RichText::Parse(
        "Hi <b>you</b> <color=#ff0000>red <link=\"tos\">terms</link></color> <x> 1<2", true, false);
    EXPECT_EQ(rt.plain, "Hi you red terms <x> 1<2");
    ASSERT_EQ(rt.runs.size(), 6u); // "Hi ", "you", " ", "red ", "terms", " <x> 1<2"
    EXPECT_TRUE(rt.runs[1].bold);
    EXPECT_EQ(rt.plain.substr(rt.runs[1].begin, rt.runs[1].end - rt.runs[1].begin), "you");
    EXPECT_TRUE(rt.runs[3].hasColor);
    EXPECT_EQ(rt.runs[3].link, "");
    EXPECT_TRUE(rt.runs[4].hasColor);
    EXPECT_EQ(rt.runs[4].color, Color::Hex(0xff0000));
    EXPECT_EQ(rt.runs[4].link, "tos");
    EXPECT_EQ(rt.plain.substr(rt.runs[4].begin, rt.runs[4].end - rt.runs[4].begin), "terms");
    EXPECT_EQ(RichText::Parse("<b>x</b>", false, false).plain, "<b>x</b>");
}

struct TextTest : UiFixture {
    Text* text = nullptr;
    void MakeText(Vec2 screen) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Canvas* c = MakeCanvas("Canvas", 0);
        GameObject* g = MakeElement("Legal", &c->gameObject(), {0, 0}, {300, 200});
        text = g->AddComponent<Text>();
        text->fontSize = 40; // 20 canvas units per character, 48 per line
        text->alignment = TextAnchor::UpperLeft;
        // 15 characters to a line: "Read our terms" / "and privacy" / "policy.".
        text->SetText("Read our <link=\"terms\">terms</link> and <link=\"privacy\">privacy policy</link>.");
    }
    // A point in canvas units from the text rect's top-left, as screen pixels.
    Vec2 At(float x, float yDown) const {
        return RectOf(text->gameObject()).LocalPointToScreen({-150 + x, 100 - yDown});
    }
};

TEST_F(TextTest, LinkIdUnderAPointOnTheReferenceAndASmallerScreen) {
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{720, 1280}}) {
        SCOPED_TRACE(screen.x);
        scene.DestroyAll();
        MakeText(screen);
        const struct {
            float x, yDown;
            const char* link;
        } cases[] = {
            {10, 24, ""},                     // "R"
            {9 * 20 + 5, 24, "terms"},        // first letter of "terms"
            {13 * 20 + 15, 24, "terms"},      // its last letter
            {14 * 20 + 5, 24, ""},            // past the end of line 1
            {4 * 20 + 5, 48 + 24, "privacy"}, // "privacy" on line 2
            {3 * 20 + 5, 48 + 24, ""},        // the space before it
            {2 * 20, 96 + 24, "privacy"},     // "policy" wrapped to line 3 keeps the link
            {6 * 20 + 5, 96 + 24, ""},        // the full stop
            {10, 150 + 24, ""},               // below the text
        };
        for (auto c : cases)
            EXPECT_EQ(text->LinkAt(At(c.x, c.yDown)), c.link) << c.x << "," << c.yDown;
        EXPECT_EQ(text->LinkAt({0, 0}), ""); // outside the rect
    }
}

TEST_F(TextTest, DrawPlacesRunsAtPixelSizeWithTheirFacesAndColours) {
    MakeText({720, 1280});
    text->color = Color{0, 0, 1, 1};
    text->SetText("ab <b>cd</b>\n<color=#00ff00>e</color>");
    RecordingGraphics g;
    text->Draw(UiDrawContext::For(g, text->rectTransform(), nullptr));
    ASSERT_EQ(g.texts.size(), 3u);
    const float s = 2 / 3.0f;
    EXPECT_EQ(g.texts[0].text, "ab ");
    EXPECT_NEAR(g.texts[0].size, 40 * s, 1e-4f);
    EXPECT_EQ(g.texts[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(g.texts[1].text, "cd");
    EXPECT_TRUE(g.texts[1].bold);
    Vec2 line1 = At(3 * 20, 24); // after "ab ", the middle of line 1
    EXPECT_NEAR(g.texts[1].anchor.x, line1.x, 1e-3f);
    EXPECT_NEAR(g.texts[1].anchor.y, line1.y, 1e-3f);
    EXPECT_EQ(g.texts[2].text, "e");
    EXPECT_EQ(g.texts[2].color, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(g.texts[2].anchor.y, At(0, 48 + 24).y, 1e-3f);
}

} // namespace
