// What the render passes draw: screen-space canvases after the cameras in sort order, world-space
// canvases through the camera that sees them, and hits on world-space canvases through that camera.
#include "UiTestSupport.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasRenderer.hpp"

#include <cmath>

using namespace maz;
using maz::test::RecordingGraphics;
using maz::test::UiFixture;

namespace {

struct CanvasDrawTest : UiFixture {};

TEST_F(CanvasDrawTest, ScreenCanvasesDrawInSortOrderAfterTheCamerasSkippingInactive) {
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    MakeImage("TopImage", &top->gameObject(), {0, 0}, {100, 100})->color = Color::Hex(0xff0000);
    MakeImage("BottomImage", &bottom->gameObject(), {0, 0}, {100, 100})->color = Color::Hex(0x00ff00);
    Image* hidden = MakeImage("Hidden", &bottom->gameObject(), {0, 0}, {100, 100});
    hidden->gameObject().SetActive(false);
    GameObject* labelObj = MakeElement("Label", &top->gameObject(), {0, 300}, {400, 100});
    auto* label = labelObj->AddComponent<Text>();
    label->SetText("Play");
    label->fontSize = 60;

    Screen::SetSize(720, 1280);
    GameObject* cam = scene.CreateObject("Main Camera", {0, 0, -10});
    cam->AddComponent<Camera>();
    RecordingGraphics g;
    RenderScene(scene, g); // the event system hooked the canvases into the render passes
    ASSERT_EQ(g.quads.size(), 2u);
    EXPECT_EQ(g.quads[0].tint, Color::Hex(0x00ff00));
    EXPECT_EQ(g.quads[1].tint, Color::Hex(0xff0000));
    EXPECT_NEAR(g.quads[0].corners[0].x, 360 - 50 * 2 / 3.0f, 1e-3f); // laid out for the new screen
    ASSERT_EQ(g.texts.size(), 1u);
    EXPECT_EQ(g.texts[0].text, "Play");
    EXPECT_NEAR(g.texts[0].size, 40, 1e-3f); // 60 reference pixels at 2/3
}

TEST_F(CanvasDrawTest, WorldSpaceCanvasDrawsAndTakesHitsThroughItsCamera) {
    Screen::SetSize(720, 1280); // the canvas is first placed on the screen at scale 2/3
    constexpr float cx = 360, cy = 640, ppu = 64;
    GameObject* camObj = scene.CreateObject("Main Camera", {0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10; // 64 pixels per unit
    Canvas* canvas = MakeCanvas("Canvas.ProgressBar", 0);
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->transform().SetPosition({1, 2, 0});
    RectOf(canvas->gameObject()).SetSizeDelta({4, 2});
    GameObject* fill = CreateUIObject(scene, "Fill", &canvas->gameObject());
    RectOf(*fill).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* img = fill->AddComponent<Image>();
    img->SetFillAmount(0.5f);
    Frame();
    EXPECT_EQ(canvas->transform().localScale(), (Vec3{1, 1, 1})); // no longer placed on the screen

    RecordingGraphics g;
    RenderScene(scene, g);
    ASSERT_EQ(g.quads.size(), 1u);
    EXPECT_NEAR(g.quads[0].corners[0].x, cx + (1 - 2) * ppu, 1e-2f);
    EXPECT_NEAR(g.quads[0].corners[1].x, cx + 1 * ppu, 1e-2f); // half filled
    EXPECT_NEAR(g.quads[0].corners[2].y, cy + (2 + 1) * ppu, 1e-2f);

    auto& es = scene.System<EventSystem>();
    EXPECT_EQ(es.Raycast({cx + ppu + 10, cy + 2 * ppu}).object, fill); // the whole rect takes hits
    EXPECT_FALSE(es.Raycast({cx + 3 * ppu + 10, cy + 2 * ppu}));
    camObj->transform().SetPositionX(-2); // the camera moves left: the canvas moves right on screen
    EXPECT_EQ(es.Raycast({cx + 3 * ppu + 10, cy + 2 * ppu}).object, fill);
    // A camera that does not see the canvas's layer neither draws nor hits it.
    cam->cullingMask = ~(1u << 3);
    canvas->gameObject().SetLayer(3);
    EXPECT_FALSE(es.Raycast({cx + 3 * ppu + 10, cy + 2 * ppu}));
    RecordingGraphics g2;
    RenderScene(scene, g2);
    EXPECT_TRUE(g2.quads.empty());
}

bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

TEST_F(CanvasDrawTest, OffscreenBackendShowsTheCanvasTheRightWayUp) {
    auto g = Graphics::CreateOffscreen(108, 192); // a tenth of the reference: scale 0.1
    ASSERT_TRUE(g);
    GameObject* camObj = scene.CreateObject("Main Camera", {0, 0, -10});
    camObj->AddComponent<Camera>()->backgroundColor = Color::Black();
    Canvas* c = MakeCanvas("Canvas", 0);
    GameObject* footer = CreateUIObject(scene, "Footer", &c->gameObject());
    RectOf(*footer).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 400}, {0, 0}); // bottom 40 pixels
    Image* bar = footer->AddComponent<Image>();
    bar->color = Color::Hex(0xff0000);
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.5f); // the left half
    RenderScene(scene, *g);
    EXPECT_TRUE(Near(g->ReadPixel(20, 20), Color::Hex(0xff0000)));
    EXPECT_TRUE(Near(g->ReadPixel(80, 20), Color::Black()));  // not filled
    EXPECT_TRUE(Near(g->ReadPixel(20, 100), Color::Black())); // above the footer
    Text::SetMeasurer({});                                    // the graphics goes away before the fixture
}

} // namespace
