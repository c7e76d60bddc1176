/*
 * Covers the legal screen's camera and popup, and two zoom controls that treat the wheel in
 * opposite ways. The legal test shows, hides and shows the screen again, then checks what is left
 * in the scene. The zoom tests set a lens size, feed touches or wheel steps in as input and tick
 * the scene once, so that the component under test reads them.
 */
#include "ScreenTestSupport.hpp"

#include "game/screens/LegalScreen.hpp"
#include "game/screens/PanZoom.hpp"
#include "maze/MAZCamera.hpp"
#include "maze/ZoomComponent.hpp"

namespace maz {
namespace {

using namespace test;

class LegalAndZoomTest : public ScreenTest {};

TEST_F(LegalAndZoomTest, TheLegalScreenFitsItsPictureAndOpensOnePopup) {
    UIManager* ui = MakeUIManager();
    Frames(1);
    LegalScreen screen(buses.commandBus, ui, &services.legalService, "LegalScene");
    screen.Show(nullptr);
    // Hidden and shown again with no frame between, so the old objects may still be waiting for
    // their removal when the new ones are made.
    screen.Hide();
    screen.Show(nullptr); // shown twice in a row: still one popup
    Frames(1);

    // The picture is 20 units wide: 20 / 1080 * 0.5 * 1920.
    ASSERT_TRUE(screen.camera);
    EXPECT_NEAR(screen.camera->orthographicSize, 17.78f, 0.01f);
    EXPECT_EQ(screen.legalCamera->transform().position(), (Vec3{0, 0, -10}));
    EXPECT_TRUE(screen.camera->isCurrent());
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::Legal));
    int popups = 0;
    // Popups already marked for destruction are left out, since they can stay among the roots for
    // a while.
    for (GameObject* root : scene.roots())
        popups += root->name() == "ScreensTestPopup" && !root->IsPendingDestroy() ? 1 : 0;
    EXPECT_EQ(popups, 1);

    screen.Hide();
    // Objects go at the end of a frame, so one has to pass before the lookups below. The main
    // camera must then be current again.
    Frames(1);
    EXPECT_EQ(scene.Find("LegalCamera"), nullptr);
    EXPECT_EQ(scene.Find("LegalScene"), nullptr);
    EXPECT_EQ(Camera::Current()->gameObject().name(), "Main Camera");
}

// The maze lens: a pinch on touch devices, the wheel elsewhere, always within 70-180.
TEST_F(LegalAndZoomTest, TheMazeZoomFollowsPinchAndWheelWithinItsBounds) {
    GameObject* lens = scene.CreateObject("MAZCamera");
    lens->SetTag("MAZCamera");
    auto* virtualCamera = lens->AddComponent<MAZCamera>();
    scene.CreateObject("Zoom")->AddComponent<ZoomComponent>();

    // Places the fingers evenly around x = 500 and gives each half of the change. For 300 to 310
    // they stand at 345 and 655, having moved by -5 and +5, so the earlier distance can be worked
    // out from the deltas.
    auto twoFingers = [](float apartBefore, float apartNow) {
        const float move = (apartNow - apartBefore) / 2;
        return std::vector<Touch>{{1, {500 - apartNow / 2, 900}, {-move, 0}, TouchPhase::Moved},
                                  {2, {500 + apartNow / 2, 900}, {move, 0}, TouchPhase::Moved}};
    };
    struct Row {
        const char* what;
        bool touch;
        std::vector<Touch> touches;
        float wheelNotches;
        float from, expected;
    };
    // A pixel of finger distance is worth 0.1. In the third row 800 pixels would take 75 down to
    // -5, so the lower bound holds it at 70. In the last row ten notches would add 15 to 179, and
    // the upper bound stops it at 180.
    const Row rows[] = {
        {"fingers 10 px further apart zoom in by 1", true, twoFingers(300, 310), 0, 110, 109},
        {"a pinch of 100 px zooms out by 10", true, twoFingers(400, 300), 0, 110, 120},
        {"never below 70", true, twoFingers(100, 900), 0, 75, 70},
        {"one finger does nothing", true, {{1, {500, 900}, {40, 0}, TouchPhase::Moved}}, 0, 110, 110},
        {"a wheel notch of +0.1 grows the lens by 1.5", false, {}, 1, 110, 111.5f},
        {"never above 180", false, {}, 10, 179, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row sets its own starting size and does not depend on the row before.
        virtualCamera->orthographicSize = row.from;
        // The new input frame must begin before touches and scroll are set, and the tick that
        // reads them comes last.
        Input::BeginFrame();
        Input::SetTouchSupported(row.touch);
        Input::SetTouches(row.touches);
        Input::AddScroll(row.wheelNotches);
        scene.Tick(Dt);
        EXPECT_NEAR(virtualCamera->orthographicSize, row.expected, 1e-3f);
    }
}

TEST_F(LegalAndZoomTest, TheWheelZoomsAPlainCameraIn) {
    GameObject* g = scene.CreateObject("Camera");
    auto* camera = g->AddComponent<Camera>();
    camera->orthographicSize = 10;
    auto* zoom = g->AddComponent<PanZoom>();
    Input::BeginFrame();
    Input::AddScroll(1); // +0.1
    scene.Tick(Dt);
    // The same notch that makes the maze lens larger makes this camera's size smaller: 10 - 0.1 =
    // 9.9.
    EXPECT_NEAR(camera->orthographicSize, 9.9f, 1e-4f);
    // A positive amount zooms in, down to zoomOutMin, and a negative one zooms out, up to
    // zoomOutMax. Both amounts are far too large, so the result must land exactly on the bound.
    zoom->zoom(100);
    EXPECT_EQ(camera->orthographicSize, zoom->zoomOutMin);
    zoom->zoom(-1000);
    EXPECT_EQ(camera->orthographicSize, zoom->zoomOutMax);
}

} // namespace
} // namespace maz
