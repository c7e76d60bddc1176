// The floor kept as pictures looks exactly as its tiles drawn one by one, through camera moves,
// zooms and changed tiles, and its pictures do not pile up while the camera travels. (A camera
// moved by part of a pixel moves the kept floor by a whole one, so the two may then round a tile
// edge apart by a pixel: the steps move it by whole pixels.)
#include "engine/render/RenderTestSupport.hpp"
#include "maze/TileRenderer.hpp"

#include <functional>

namespace maz::test {
namespace {

constexpr int kSize = 200; // target pixels a side
constexpr int kTexels = 4; // per tile a side

// A 4x4 sheet of 4x4-texel tiles, every texel its own colour; tile 15 is see-through in places.
SpritePtr Sheet() {
    const int n = 4 * kTexels;
    std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
            p[0] = static_cast<uint8_t>(x * 16);
            p[1] = static_cast<uint8_t>(y * 16);
            p[2] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
            p[3] = (x >= 3 * kTexels && y >= 3 * kTexels && (x + y) % 2) ? 0 : 255;
        }
    return Resources::CreateSprite("sheet", n, n, px.data());
}

struct TileBake : ::testing::Test {
    void SetUp() override {
        scene.MakeCurrent();
        GameObject* cam = scene.CreateObject("Camera", Vec3{10.3f, 9.7f, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = kSize / (2.0f * 32); // 32 pixels per unit
        camera->backgroundColor = kGrey;
        GameObject* floor = scene.CreateObject("Floor", Vec3{0.37f, -0.21f, 0});
        tiles = floor->AddComponent<TileRenderer>();
        tiles->tileset = sheet;
        tiles->columns = 4;
        tiles->tilePixels = kTexels;
        tiles->bake = true;
    }
    void Grid(int cols, int rows) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                tiles->AddTile({float(x), float(y), 1, 1}, (x * 7 + y * 3) % 15);
                if ((x + y) % 5 == 0) tiles->AddTile({float(x), float(y), 1, 1}, 15); // over the first
            }
    }
    std::vector<Color> Pixels(Graphics& g) {
        std::vector<Color> out;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                out.push_back(g.ReadPixel(x, y));
        return out;
    }
    // This frame drawn from the kept pictures, then tile by tile: the same pixels.
    void ExpectBakedLooksDirect() {
        tiles->bake = true;
        RenderScene(scene, *baked);
        tiles->bake = false;
        RenderScene(scene, *direct);
        tiles->bake = true;
        const std::vector<Color> a = Pixels(*baked), b = Pixels(*direct);
        int differ = 0, first = -1;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i], 0.5f / 255)) {
                if (first < 0) first = static_cast<int>(i);
                ++differ;
            }
        EXPECT_EQ(differ, 0) << "first at x " << first % kSize << " y " << first / kSize;
    }

    ScratchAssets assets;
    SpritePtr sheet = Sheet();
    Scene scene;
    Camera* camera = nullptr;
    TileRenderer* tiles = nullptr;
    std::unique_ptr<Graphics> baked = Graphics::CreateOffscreen(kSize, kSize);
    std::unique_ptr<Graphics> direct = Graphics::CreateOffscreen(kSize, kSize);
};

TEST_F(TileBake, KeptPicturesLookLikeTheTiles) {
    Grid(24, 22); // pictures of 10x10 tiles (320 pixels) meet inside the view
    struct Step {
        const char* name;
        std::function<void(TileBake&)> change;
    } steps[] = {
        {"first frame", [](TileBake&) {}},
        {"again", [](TileBake&) {}},
        {"camera moved by whole pixels",
         [](TileBake& t) {
             t.camera->transform().SetPosition({10.3f + 3.0f / 32, 9.7f - 5.0f / 32, -10});
         }},
        {"a tile added",
         [](TileBake& t) {
             t.tiles->AddTile({10, 9, 1, 1}, 15);
         }},
        {"tinted",
         [](TileBake& t) {
             t.tiles->color = Color{1, 0.5f, 0.8f, 1};
         }},
        {"camera moved by whole pixels to the floor's edge",
         [](TileBake& t) {
             t.camera->transform().SetPosition({10.3f + (3.0f - 249) / 32, 9.7f - (5.0f + 206) / 32, -10});
         }},
        {"zoom moving (drawn tile by tile)", [](TileBake& t) { t.camera->orthographicSize *= 1.37f; }},
        {"zoom at rest (kept again)", [](TileBake&) {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(*this);
        ExpectBakedLooksDirect();
        EXPECT_GT(baked->CachedCount(), 0);
    }
}

// The camera crosses a large floor: only pictures near the view are kept.
TEST_F(TileBake, PicturesStayNearTheView) {
    Grid(120, 120); // 3840 pixels a side: 59 MB if kept whole
    size_t most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        camera->transform().SetPosition({3.0f + frame * 0.45f, 3.0f + frame * 0.45f, -10});
        RenderScene(scene, *baked);
        most = std::max(most, baked->CachedBytes());
    }
    EXPECT_GT(most, 0u);
    const size_t picture = 320u * 320 * 4; // 10x10 tiles
    EXPECT_LE(most, 12 * picture) << "kept: " << most;
}

} // namespace
} // namespace maz::test
