// Image geometry: fill amount, fill methods, 9-slice borders, and the quads that reach Graphics.
#include "UiTestSupport.hpp"

#include <cmath>

using namespace maz;
using maz::test::RecordingGraphics;
using maz::test::UiFixture;

namespace {

float Area(const std::vector<UiQuad>& quads) {
    float a = 0;
    for (const UiQuad& q : quads) { // shoelace over the four corners (a triangle repeats one)
        float s = 0;
        for (int i = 0; i < 4; ++i) {
            Vec2 p = q.pos[i], n = q.pos[(i + 1) % 4];
            s += p.x * n.y - n.x * p.y;
        }
        a += std::fabs(s) / 2;
    }
    return a;
}

struct ImageTest : UiFixture {
    Image* image = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* c = MakeCanvas("Canvas", 0);
        image = MakeImage("Bar", &c->gameObject(), {0, 0}, {400, 100});
    }
};

TEST_F(ImageTest, FillAmountIsClampedAndHorizontalFillCutsFromItsOrigin) {
    const struct { float set, stored; } cases[] = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}};
    for (auto c : cases) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.stored) << c.set;
    }
    image->type = ImageType::Filled;
    image->SetFillAmount(0.25f);
    auto quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].pos[0].x, -200);
    EXPECT_FLOAT_EQ(quads[0].pos[1].x, -100);
    EXPECT_FLOAT_EQ(quads[0].uv[1].x, 0.25f);
    image->fillOrigin = 1; // from the right
    quads = image->BuildQuads();
    EXPECT_FLOAT_EQ(quads[0].pos[0].x, 100);
    EXPECT_FLOAT_EQ(quads[0].pos[1].x, 200);
    image->SetFillAmount(-3);
    EXPECT_TRUE(image->BuildQuads().empty());
    // A Simple image below full fill still shows only its fill.
    image->type = ImageType::Simple;
    image->fillOrigin = 0;
    image->fillMethod = FillMethod::Vertical;
    image->SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(Area(image->BuildQuads()), 400 * 100 * 0.5f);
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRect) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    RectOf(image->gameObject()).SetSizeDelta({200, 200});
    // Whole eighths of a turn from an edge's middle cover whole eighths of a square, either way round.
    for (float f : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        for (bool cw : {true, false}) {
            image->fillClockwise = cw;
            image->SetFillAmount(f);
            EXPECT_NEAR(Area(image->BuildQuads()), 200 * 200 * f, 0.5f) << f << " cw " << cw;
        }
    }
    // Inside the first eighth the fill is a triangle against the bottom edge: 100 * 100 tan(a) / 2.
    image->SetFillAmount(0.1f);
    EXPECT_NEAR(Area(image->BuildQuads()), 5000 * std::tan(0.1f * 2 * 3.14159265f), 0.5f);
    // Clockwise from the bottom, a quarter covers the bottom-left quadrant.
    image->fillClockwise = true;
    image->fillOrigin = 0;
    image->SetFillAmount(0.25f);
    for (const UiQuad& q : image->BuildQuads())
        for (const Vec2& p : q.pos) {
            EXPECT_LE(p.x, 1e-3f);
            EXPECT_LE(p.y, 1e-3f);
        }
}

TEST_F(ImageTest, SlicedKeepsBorderSizesAndShrinksThemWhenTooSmall) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 64;
    sprite->height = 64;
    sprite->pixelsPerUnit = 100;
    sprite->border = {10, 20, 10, 20};
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    auto quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].pos[2], (Vec2{-190, -30})); // bottom-left corner piece: 10 x 20
    EXPECT_FLOAT_EQ(quads[0].uv[2].x, 10.0f / 64);
    EXPECT_EQ(quads[4].pos[0], (Vec2{-190, -30})); // the middle stretches
    EXPECT_EQ(quads[4].pos[2], (Vec2{190, 30}));
    EXPECT_FLOAT_EQ(Area(quads), 400 * 100);
    RectOf(image->gameObject()).SetSizeDelta({10, 100}); // narrower than both borders
    quads = image->BuildQuads();
    EXPECT_FLOAT_EQ(quads[0].pos[2].x, 0); // the side borders meet in the middle
    EXPECT_FLOAT_EQ(Area(quads), 10 * 100);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 100;
    sprite->height = 100;
    image->sprite = sprite;
    image->preserveAspect = true;
    auto quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].pos[0], (Vec2{-50, -50}));
    EXPECT_EQ(quads[0].pos[2], (Vec2{50, 50}));
}

TEST_F(ImageTest, DrawSendsScreenPixelQuadsWithTintAndSkipsInvisible) {
    Screen::SetSize(720, 1280);
    Frame(); // lay out for the new screen
    image->color = Color{1, 0, 0, 0.5f};
    RecordingGraphics g;
    image->Draw(UiDrawContext::For(g, image->rectTransform(), nullptr));
    ASSERT_EQ(g.quads.size(), 1u);
    EXPECT_EQ(g.quads[0].sprite, nullptr); // no sprite: a plain colour
    EXPECT_NEAR(g.quads[0].corners[0].x, 360 - 200 * 2 / 3.0f, 1e-3f);
    EXPECT_NEAR(g.quads[0].corners[2].y, 640 + 50 * 2 / 3.0f, 1e-3f);
    EXPECT_EQ(g.quads[0].tint, (Color{1, 0, 0, 0.5f}));
    image->SetAlpha(0);
    image->Draw(UiDrawContext::For(g, image->rectTransform(), nullptr));
    EXPECT_EQ(g.quads.size(), 1u);
}

} // namespace
