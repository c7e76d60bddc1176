// Rect transforms on screen-space canvases: anchors and pivot give the rect, and the object's
// world position is the pivot in screen pixels, on the reference screen and a smaller one.
#include "UiTestSupport.hpp"

using namespace maz;
using maz::test::UiFixture;

namespace {

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;     // canvas units, relative to the pivot
    Vec2 position; // canvas units from the screen's bottom-left (times the scale = pixels)
};

const RectCase kCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     {-100, -50, 200, 100},
     {540, 960}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {200, 100},
     {-20, -30},
     {-200, -100, 200, 100},
     {1060, 1890}},
    {"bottom bar stretched", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 10}, {-540, 0, 1080, 150}, {540, 10}},
    {"left column inset", {0, 0}, {0, 1}, {0, 0.5f}, {300, -200}, {40, 0}, {0, -860, 300, 1720}, {40, 960}},
    {"full screen minus margins",
     {0, 0},
     {1, 1},
     {0.25f, 0.75f},
     {-100, -100},
     {0, 0},
     {-245, -1365, 980, 1820},
     {270, 1440}},
};

struct RectTransformTest : UiFixture, ::testing::WithParamInterface<Vec2> {};

TEST_P(RectTransformTest, AnchorsAndPivotGiveRectAndScreenPixelPosition) {
    const Vec2 screen = GetParam();
    Screen::SetSize(int(screen.x), int(screen.y));
    const float s = screen.x / 1080; // both test screens have the reference aspect
    Canvas* canvas = MakeCanvas("Canvas", 0);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
    for (const RectCase& c : kCases) {
        SCOPED_TRACE(c.name);
        GameObject* g = CreateUIObject(scene, c.name, &canvas->gameObject());
        RectOf(*g).Set(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        Rect r = RectOf(*g).rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
        EXPECT_NEAR(r.w, c.rect.w, 1e-3f);
        EXPECT_NEAR(r.h, c.rect.h, 1e-3f);
        Vec3 p = g->transform().position();
        EXPECT_NEAR(p.x, c.position.x * s, 1e-2f);
        EXPECT_NEAR(p.y, c.position.y * s, 1e-2f);
        Rect sr = RectOf(*g).screenRect();
        EXPECT_NEAR(sr.x, (c.position.x + c.rect.x) * s, 1e-2f);
        EXPECT_NEAR(sr.w, c.rect.w * s, 1e-2f);
        EXPECT_NEAR(RectOf(*g).anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(RectOf(*g).anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformTest, ::testing::Values(Vec2{1080, 1920}, Vec2{720, 1280}));

struct RectLayoutTest : UiFixture {};

TEST_F(RectLayoutTest, TallerScreenKeepsAnchoredPositionsAndTheReferenceWidth) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* header = CreateUIObject(scene, "Header", &canvas->gameObject());
    RectOf(*header).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, -10});
    GameObject* title = CreateUIObject(scene, "Title", header);
    RectOf(*title).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {100, 50}, {0, 40});
    EXPECT_FLOAT_EQ(title->transform().position().y, 1920 - 10 - 200 + 40);

    Screen::SetSize(1080, 2400); // a taller phone: scale min(1, 1.25) = 1, the canvas grows in height
    Frame();                     // the layout pass before pointer events
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_FLOAT_EQ(RectOf(canvas->gameObject()).rect().h, 2400);
    EXPECT_EQ(RectOf(*header).anchoredPosition(), (Vec2{0, -10}));
    EXPECT_FLOAT_EQ(header->transform().position().y, 2390);
    EXPECT_FLOAT_EQ(title->transform().position().y, 2400 - 10 - 200 + 40);

    Screen::SetSize(1920, 1080); // landscape desktop window: the height decides
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1080.0f / 1920);
    EXPECT_FLOAT_EQ(header->transform().position().y, 1080 - 10 * 1080.0f / 1920);
}

TEST_F(RectLayoutTest, TransformWritesWinAndSurviveTheLayoutPass) {
    Screen::SetSize(720, 1280);
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* footer = CreateUIObject(scene, "Footer", &canvas->gameObject());
    RectOf(*footer).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0});
    // A world-y tween (or the joystick's y = 500) writes screen pixels through the transform.
    footer->transform().SetPositionY(500);
    Frame();
    EXPECT_FLOAT_EQ(footer->transform().position().y, 500);
    EXPECT_NEAR(RectOf(*footer).anchoredPosition().y, 500 * 1.5f, 1e-3f); // canvas units
    // Writing anchoredPosition moves the transform.
    RectOf(*footer).SetAnchoredPositionY(-150);
    EXPECT_FLOAT_EQ(footer->transform().position().y, -100);
    // Resizing the parent keeps the child's anchoredPosition.
    GameObject* bar = CreateUIObject(scene, "Bar", footer);
    RectOf(*bar).Set({1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5});
    RectOf(*footer).SetSizeDelta({0, 300});
    EXPECT_EQ(RectOf(*bar).anchoredPosition(), (Vec2{-5, -5}));
    EXPECT_NEAR(bar->transform().position().y, -100 + (300 - 5) / 1.5f, 1e-3f);
}

// The layout pass runs only after a change, but every change it used to catch still lands on the
// next frame: an element moved to another parent, a root canvas moved by code, its scale mode
// or render mode changed. Each step starts from a layout settled over a few frames.
TEST_F(RectLayoutTest, TheLayoutPassStillCatchesChangesMadeOutsideTheSetters) {
    Screen::SetSize(720, 1280); // scale 2/3
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* small = MakeElement("Small", &canvas->gameObject(), {0, 0}, {100, 100});
    GameObject* big = MakeElement("Big", &canvas->gameObject(), {0, 0}, {600, 600});
    GameObject* badge = CreateUIObject(scene, "Badge", small);
    RectOf(*badge).Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {20, 20}, {-10, -10}); // near the top-right corner
    auto settle = [&] {
        for (int i = 0; i < 3; ++i)
            Frame();
    };
    auto x = [](GameObject* g) { return g->transform().position().x; };
    settle();
    EXPECT_NEAR(x(badge), 360 + (50 - 10) * 2.0f / 3, 1e-3f);

    badge->SetParent(big); // keeps its local position until the next pass...
    Frame();               // ...which keeps its anchoredPosition in the new parent
    EXPECT_EQ(RectOf(*badge).anchoredPosition(), (Vec2{-10, -10}));
    EXPECT_NEAR(x(badge), 360 + (300 - 10) * 2.0f / 3, 1e-3f);

    settle();
    canvas->transform().SetPosition({5, 7, 0}); // the screen canvas is pinned to the screen
    Frame();
    EXPECT_EQ(canvas->transform().position(), (Vec3{360, 640, 0}));
    EXPECT_NEAR(x(badge), 360 + (300 - 10) * 2.0f / 3, 1e-3f);

    settle();
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    Frame();
    EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 1);
    EXPECT_NEAR(x(badge), 360 + (300 - 10), 1e-3f);

    settle();
    canvas->renderMode = CanvasRenderMode::WorldSpace; // given back the transform it had
    Frame();
    EXPECT_EQ(canvas->transform().position(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 1);
}

TEST_F(RectLayoutTest, ScreenPointToLocalPointHonoursScale) {
    Screen::SetSize(720, 1280);
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* stick = CreateUIObject(scene, "Joystick", &canvas->gameObject());
    RectOf(*stick).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {30, 30}, {0, 300});
    stick->transform().SetLocalScale({10, 10, 1}); // 300 canvas units across, 200 pixels here
    Vec2 local;
    ASSERT_TRUE(RectOf(*stick).ScreenPointToLocalPoint({360 + 40, 200 - 20}, local));
    EXPECT_NEAR(local.x, 40 / (10 * (2 / 3.0f)), 1e-4f);
    EXPECT_NEAR(local.y, -20 / (10 * (2 / 3.0f)), 1e-4f);
    EXPECT_TRUE(RectOf(*stick).ContainsScreenPoint({360 + 99, 200}));
    EXPECT_FALSE(RectOf(*stick).ContainsScreenPoint({360 + 101, 200}));
    stick->transform().SetLocalScale({0, 10, 1});
    EXPECT_FALSE(RectOf(*stick).ScreenPointToLocalPoint({360, 200}, local));
}

} // namespace
