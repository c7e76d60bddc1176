/*
 * These tests build small scenes of solid-coloured sprites, render them to an offscreen target and
 * read pixels back, so the colour found at a world point tells which object or camera was drawn
 * there last. Most use the fixture's scene, graphics and camera: objects are set up, Frame() ticks
 * and draws, and only then does PixelAt() see the result. A table-driven test keeps one scene for
 * all its rounds, so each round destroys its sprites and undoes camera changes that matter to the
 * next. The text and screenshot tests at the end create their own targets instead.
 */
#include "RenderTestSupport.hpp"

#include "engine/render/LineRenderer.hpp"
#include "engine/render/TextMesh.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

namespace maz::test {
namespace {

using DrawOrder = RenderFixture;

// The maze puts pieces at z = (y + k) / 40: the hero (k = 199) must cover the hedge (k = 200) at
// the same y whichever was created first.
TEST_F(DrawOrder, SmallerZDrawsInFront) {
    // Sprites are 4 units wide, so the hero spans x -2 to 2 and the hedge -1 to 3; x = 0.5 lies in
    // both and x = 2.5 in the hedge alone. With y = 1 the depths are 5 and 5.025, a gap that has
    // to outweigh creation order.
    for (bool heroFirst : {true, false}) {
        SCOPED_TRACE(heroFirst ? "hero created first" : "hedge created first");
        const float y = 1;
        SpriteRenderer *hero = nullptr, *hedge = nullptr;
        if (heroFirst) hero = AddSprite("Player", {0, y, (y + 199) / 40}, kBlue);
        hedge = AddSprite("Hedge", {1, y, (y + 200) / 40}, kRed);
        if (!heroFirst) hero = AddSprite("Player", {0, y, (y + 199) / 40}, kBlue);
        Frame();
        EXPECT_TRUE(Near(PixelAt({0.5f, y}), kBlue)); // the overlap
        EXPECT_TRUE(Near(PixelAt({2.5f, y}), kRed));  // hedge only
        // Both go before the next round; leftovers would sit at the same places and spoil the
        // reversed creation order.
        scene.Destroy(&hero->gameObject());
        scene.Destroy(&hedge->gameObject());
    }
}

TEST_F(DrawOrder, SortingLayerThenOrderInLayerComeBeforeZ) {
    SpriteRenderer* back = AddSprite("Near but low layer", {0, 0, 0}, kRed);
    SpriteRenderer* front = AddSprite("Far but high layer", {0, 0, 50}, kBlue);
    // By z alone the red sprite would win, being nearer to the camera at z = -10, so blue at the
    // centre can only come from the higher sorting layer.
    front->sortingLayer = 1;
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlue));
    front->sortingLayer = 0;
    back->orderInLayer = 2;
    front->orderInLayer = 1;
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));
}

TEST_F(DrawOrder, HiddenRenderersAreNotDrawn) {
    // The table holds captureless lambdas, which convert to plain function pointers; whatever a
    // case changes must therefore come in through its two parameters.
    struct Case {
        const char* name;
        void (*hide)(SpriteRenderer&, Camera&);
    } cases[] = {
        {"renderer disabled", [](SpriteRenderer& r, Camera&) { r.SetEnabled(false); }},
        {"object inactive", [](SpriteRenderer& r, Camera&) { r.gameObject().SetActive(false); }},
        {"parent inactive",
         [](SpriteRenderer& r, Camera&) {
             GameObject* p = r.scene().CreateObject("Parent");
             r.gameObject().SetParent(p);
             p->SetActive(false);
         }},
        {"layer not in the mask",
         [](SpriteRenderer& r, Camera& c) {
             r.gameObject().SetLayer(5);
             // Clears bit 5 only, so every layer except the sprite's own stays visible to the
             // camera.
             c.cullingMask = ~(1u << 5);
         }},
        {"transparent", [](SpriteRenderer& r, Camera&) { r.color.a = 0; }},
        {"no sprite", [](SpriteRenderer& r, Camera&) { r.sprite = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* r = AddSprite("S", {0, 0, 0}, kRed);
        // The camera outlives the round, so the mask narrowed by the layer case has to be opened
        // again, or a later case could pass for the wrong reason.
        camera->cullingMask = 0xffffffffu;
        c.hide(*r, *camera);
        Frame();
        EXPECT_TRUE(Near(PixelAt({0, 0}), kGrey));
        scene.Destroy(&r->gameObject());
    }
}

// The board covers x -2 to 2 and the 10-unit background fills the view, so the centre shows both
// cameras' work while (4, 0) shows only what lies outside the board. Each camera's mask lets
// through one of the two layers.
TEST_F(DrawOrder, CamerasDrawByDepthWithTheirOwnClearModes) {
    AddSprite("Board", {0, 0, 0}, kRed)->gameObject().SetLayer(3);
    AddSprite("Background", {0, 0, 10}, kBlue, 10)->gameObject().SetLayer(0);
    camera->cullingMask = 1u << 0;
    camera->depth = 0;
    auto* overlay = scene.CreateObject("MergeCamera", Vec3{0, 0, -10})->AddComponent<Camera>();
    // PixelAt() projects through the fixture's camera, so the overlay needs the same size and
    // position for the sampled points to match what it draws.
    overlay->orthographicSize = camera->orthographicSize;
    overlay->cullingMask = 1u << 3;
    overlay->depth = 1;
    overlay->backgroundColor = kGreen;
    overlay->clearFlags = CameraClear::DepthOnly; // an overlay view: draws over what is there
    camera->MakeCurrent();                        // being current does not lift a camera out of its depth
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));  // board over the background
    EXPECT_TRUE(Near(PixelAt({4, 0}), kBlue)); // background outside the board, not cleared
    EXPECT_EQ(scene.System<RenderSystem>().lastFrame().cameras, 2);

    // A later camera that clears to a colour wipes the screen: the ones before it are not drawn.
    overlay->clearFlags = CameraClear::SolidColor;
    // The board is still red in the centre, but outside it the overlay's own green replaces the
    // blue background, and the count of drawn cameras drops from 2 to 1.
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt({4, 0}), kGreen));
    EXPECT_EQ(scene.System<RenderSystem>().lastFrame().cameras, 1);

    // With the overlay gone the first camera has to be drawn again. Its mask leaves out the
    // board's layer 3, so even the centre is blue.
    overlay->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlue));
}

// Neither camera sets a depth, so they tie and the current one decides. Each sees just one of two
// sprites at the same spot, which makes the centre pixel name the camera drawn last.
TEST_F(DrawOrder, CurrentCameraDrawsLastWithinItsDepth) {
    AddSprite("A", {0, 0, 0}, kRed)->gameObject().SetLayer(1);
    AddSprite("B", {0, 0, 0}, kBlue)->gameObject().SetLayer(2);
    camera->cullingMask = 1u << 1;
    auto* second = scene.CreateObject("Second", Vec3{0, 0, -10})->AddComponent<Camera>();
    second->orthographicSize = camera->orthographicSize;
    second->cullingMask = 1u << 2;
    camera->MakeCurrent();
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));
    second->MakeCurrent();
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlue));
}

TEST_F(DrawOrder, FirstCameraClearsWithItsBackground) {
    camera->backgroundColor = kGreen;
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kGreen));
}

TEST_F(DrawOrder, OverlayPassesRunAfterEveryCamera) {
    AddSprite("World", {0, 0, 0}, kRed);
    std::vector<int> calls;
    auto& rs = scene.System<RenderSystem>();
    // This pass is never removed and refers to the local vector, so no frame may be drawn once the
    // test body has ended.
    rs.AddCameraPass([&](const RenderView& v) {
        calls.push_back(1);
        EXPECT_EQ(&v.camera, camera);
    });
    int id = rs.AddOverlayPass([&](Scene&, Graphics& g) {
        calls.push_back(2);
        // Overlay passes draw in target pixels, not world units: 100 x 100 covers the fixture's
        // whole target and hides the red sprite.
        const Vec2 corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        const Vec2 uvs[4] = {};
        g.DrawQuad(nullptr, corners, uvs, kGreen);
    });
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Near(PixelAt({0, 0}), kGreen));
    // The id returned on adding is what removes the pass; the next frame shows the world again, as
    // nothing paints over it.
    rs.RemovePass(id);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));
}

// Left half red, right half blue: which colour lands on the left shows the mirroring. Unrotated
// quads and rotated ones take different paths through the backend.
TEST_F(DrawOrder, FlipsScalesAndTurnsMirrorThePicture) {
    std::vector<uint8_t> px(4 * 2 * 4);
    // Pixels run row by row, four to a row, so i % 4 is the column: 0 and 1 are red, 2 and 3 blue,
    // in both rows.
    for (int i = 0; i < 8; ++i) {
        Color c = (i % 4) < 2 ? kRed : kBlue;
        px[i * 4] = uint8_t(c.r * 255), px[i * 4 + 1] = uint8_t(c.g * 255),
               px[i * 4 + 2] = uint8_t(c.b * 255);
        px[i * 4 + 3] = 255;
    }
    SpritePtr halves = Resources::CreateSprite("halves", 4, 2, px.data(), 1); // 4 x 2 units
    // The left field is the colour expected at x = -1, and x = 1 must show the other one. Both
    // rows are alike, so a half turn looks like a mirroring, and combined with flipX the two
    // cancel out to red on the left.
    struct Case {
        const char* name;
        bool flipX;
        float scaleX, rotation;
        bool facingTurned;
        Color left;
    } cases[] = {
        {"plain", false, 1, 0, false, kRed},
        {"flipX", true, 1, 0, false, kBlue},
        {"negative scale", false, -1, 0, false, kBlue},
        {"half turn", false, 1, 180, false, kBlue},
        {"flip and half turn", true, 1, 180, false, kRed},
        {"slight turn", false, 1, 10, false, kRed},
        {"slight turn flipped", true, 1, 10, false, kBlue},
        {"facing turned", false, 1, 0, true, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = scene.CreateObject("S")->AddComponent<SpriteRenderer>();
        r->sprite = halves;
        r->flipX = c.flipX;
        r->transform().SetLocalScale({c.scaleX, 1, 1});
        r->transform().SetLocalRotationZ(c.rotation);
        r->transform().SetFacingTurned(c.facingTurned);
        Frame();
        // Points one unit from the middle stay well inside their half even after the 10 degree
        // turn: (-1, 0.5) maps back to about (-0.9, 0.67) in a picture reaching 2 units sideways
        // and 1 up.
        EXPECT_TRUE(Near(PixelAt({-1, 0.5f}), c.left));
        EXPECT_TRUE(Near(PixelAt({1, 0.5f}), c.left == kRed ? kBlue : kRed));
        scene.Destroy(&r->gameObject());
    }
}

// A 30x30 sprite with 10-pixel borders: red corners, green edges, blue middle.
SpritePtr NineSliceSprite() {
    std::vector<uint8_t> px(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Counts the axes on which the pixel lies in a border: (5, 5) gives 2, a corner; (15,
            // 5) gives 1, an edge; (15, 15) gives 0, the middle.
            int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            Color c = edges == 2 ? kRed : (edges == 1 ? kGreen : kBlue);
            uint8_t* p = &px[(y * 30 + x) * 4];
            p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255), p[3] = 255;
        }
    // The pivot is the picture's corner, so a sliced panel grows from its object's position
    // instead of around it.
    SpritePtr s = Resources::CreateSprite("nine", 30, 30, px.data(), 10, {0, 0});
    s->border = {10, 10, 10, 10};
    return s;
}

TEST_F(DrawOrder, SlicedSpritesKeepTheirCorners) {
    // 9 x 9 units at 10 pixels per unit; borders are 1 unit.
    auto* r = scene.CreateObject("Panel", Vec3{-4.5f, -4.5f, 0})->AddComponent<SpriteRenderer>();
    r->sprite = NineSliceSprite();
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {9, 9};
    Frame();
    // The panel spans -4.5 to 4.5, so its lower left corner piece ends at -3.5. Stretching the
    // 3-unit picture threefold would carry red on to -1.5 and over the points at x = -2.
    EXPECT_TRUE(Near(PixelAt({-4, -4}), kRed));
    EXPECT_TRUE(Near(PixelAt({-2, -4}), kGreen)); // would be the corner if simply scaled
    EXPECT_TRUE(Near(PixelAt({4, 0}), kGreen));
    EXPECT_TRUE(Near(PixelAt({-2, -2}), kBlue));
    EXPECT_TRUE(Near(PixelAt({4, 4}), kRed));
}

TEST_F(DrawOrder, LinesInLocalSpaceMoveWithTheirObject) {
    GameObject* ring = scene.CreateObject("Ring", Vec3{0, 2, 0});
    auto* line = ring->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->width = 0.5f;
    line->color = kRed;
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 2}), kRed));
    EXPECT_TRUE(Near(PixelAt({3, 3.5f}), kRed)); // second segment, rising at x = 3
    EXPECT_TRUE(Near(PixelAt({0, 0}), kGrey));
    // The same positions are now read as world coordinates, so the first segment drops from y = 2
    // to y = 0.
    line->useWorldSpace = true;
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));
}

TEST(Text, WrapsAtTheWidthAndBreaksAtNewlines) {
    auto g = Graphics::CreateOffscreen(64, 64);
    ASSERT_TRUE(g);
    Vec2 one = g->MeasureText("Level 12", 20, false);
    ASSERT_GT(one.x, 0);
    ASSERT_GT(one.y, 0);
    Vec2 two = g->MeasureText("Level\n12", 20, false);
    EXPECT_LT(two.x, one.x);
    EXPECT_GT(two.y, one.y * 1.5f);
    // At 80% of its one-line width the text no longer fits and has to break at the space, giving
    // the same two lines as the explicit newline.
    Vec2 wrapped = g->MeasureText("Level 12", 20, false, one.x * 0.8f);
    EXPECT_NEAR(wrapped.y, two.y, 0.5f);
    EXPECT_LE(wrapped.x, one.x * 0.8f);
    EXPECT_GT(g->MeasureText("Level 12", 20, true).x, one.x); // bold is wider
}

TEST(Screenshot, HeadlessFrameIsWrittenAsANonBlankPng) {
    ScratchAssets dir;
    Scene scene;
    scene.MakeCurrent();
    auto g = Graphics::CreateOffscreen(120, 200);
    ASSERT_TRUE(g);
    auto* cam = scene.CreateObject("Main Camera", Vec3{0, 0, -10})->AddComponent<Camera>();
    // Half the height is 10 units over 200 pixels, so one unit is 10 pixels and the world origin
    // falls on pixel (60, 100).
    cam->orthographicSize = 10;
    cam->backgroundColor = Color::Black();
    auto* label = scene.CreateObject("TextLevel", Vec3{0, 5, 0})->AddComponent<TextMesh>();
    label->text = "Level\n3";
    label->fontSize = 2;
    scene.CreateObject("Coin", Vec3{0, -5, 0})->AddComponent<SpriteRenderer>()->sprite = SolidSprite(4, 4, 1);
    scene.Tick(1.0f / 60);
    RenderScene(scene, *g);
    const std::string file = dir.File("shot.png");
    ASSERT_TRUE(g->SaveScreenshot(file));

    SDL_Surface* raw = IMG_Load(file.c_str());
    ASSERT_NE(raw, nullptr);
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha whatever format the
    // loader chose, which the byte indexing below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 120);
    EXPECT_EQ(shot->h, 200);
    auto at = [&](int x, int yUp) { // bottom-left origin
        // Surface rows run from the top and are pitch bytes apart, so yUp = 50 in a 200-pixel
        // image reads row 149.
        const uint8_t* p =
            static_cast<const uint8_t*>(shot->pixels) + (shot->h - 1 - yUp) * shot->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    EXPECT_TRUE(Near(at(60, 50), Color::White())); // the coin, 5 units below the centre
    // The coin reaches from about row 30 to 70, so bright pixels from row 110 up on the black
    // background can only be text.
    int textPixels = 0;
    for (int y = 110; y < 200; ++y)
        for (int x = 0; x < 120; ++x)
            textPixels += at(x, y).r > 0.5f;
    EXPECT_GT(textPixels, 50); // the label above the centre
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace maz::test
