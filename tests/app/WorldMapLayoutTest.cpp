// The world map as the game builds it (the real map, its markers and the whole interface over it)
// at each place the map comes to rest: its bottom (a first launch) and, for every level, the
// opening with that level next to play (the last one also the top of the map). There no piece of
// the interface may cover a level marker or its arrow between the top bar and the footer, and the
// level the map opens at lies wholly in that window.
#include "app/App.hpp"
#include "app/AppConfig.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/screens/WorldMapCameraComponent.hpp"
#include "game/screens/WorldMapLevelComponent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace maz {
namespace {

struct Box2 {
    float x0, y0, x1, y1; // screen pixels, y up
    bool Overlaps(const Box2& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float bottom, float top) const { return y0 >= bottom && y1 <= top; }
};

Box2 OfRect(const Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// What a marker draws (its picture, stars, number, lock and arrow), on screen.
Box2 MarkerBox(const GameObject& marker, const Camera& camera) {
    Box2 b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Renderer* r : marker.GetComponentsInChildren<Renderer>()) {
        if (!r->enabled() || !r->gameObject().activeInHierarchy()) continue;
        const Bounds w = r->Bounds();
        for (Vec3 corner : {w.min, w.max}) {
            const Vec3 s = camera.WorldToScreenPoint(corner);
            b.x0 = std::min(b.x0, s.x);
            b.y0 = std::min(b.y0, s.y);
            b.x1 = std::max(b.x1, s.x);
            b.y1 = std::max(b.y1, s.y);
        }
    }
    return b;
}

class WorldMapLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Audio::OpenSilent();
        Screen::SetSize(540, 960);
        // A later launch: consent given, nothing played yet.
        PreferenceStore::Global().FromJsonText(
            R"({"int":{"FirstLaunch":1,"legal.privacy":1,"legal.tos":1},"float":{},"string":{}})");
        GetAppConfig().headless = true;
        scene.MakeCurrent();
        PrepareBootScene(scene);
        for (int i = 0; i < 600 && !scene.Find("WorldMapCamera"); ++i)
            scene.Tick(kDt);
        Frames(120); // the loading screen fades, the counters settle
    }
    void TearDown() override {
        scene.DestroyAll();
        Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kDt);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    Scene scene;
};

TEST_F(WorldMapLayoutTest, NoInterfaceCoversAMarkerWhereTheMapComesToRest) {
    GameObject* cameraObject = scene.Find("WorldMapCamera");
    ASSERT_NE(cameraObject, nullptr) << "the world map did not open";
    auto* fit = cameraObject->GetComponent<WorldMapCameraComponent>();
    const Camera* camera = cameraObject->GetComponent<Camera>();
    std::vector<WorldMapLevelComponent*> markers = scene.FindObjectsOfType<WorldMapLevelComponent>();
    ASSERT_GE(markers.size(), 10u);
    std::sort(markers.begin(), markers.end(), [](auto* a, auto* b) { return a->level < b->level; });

    // The map's window: between the top bar and the footer.
    GameObject* topBar = scene.Find("WorldMapHomeControls")
                             ? scene.Find("WorldMapHomeControls")->FindChild("TopBar")
                             : nullptr;
    GameObject* footer =
        scene.Find("MatchFooterPanel") ? scene.Find("MatchFooterPanel")->FindChild("Footer") : nullptr;
    ASSERT_NE(topBar, nullptr);
    ASSERT_NE(footer, nullptr);
    const float windowTop = OfRect(RectOf(*topBar).screenRect()).y0;
    const float windowBottom = OfRect(RectOf(*footer).screenRect()).y1;
    ASSERT_LT(windowBottom, windowTop);

    // Every drawn piece of the interface, except the two bars that frame the window.
    auto interface = [&] {
        std::vector<std::pair<std::string, Box2>> pieces;
        for (Graphic* g : scene.FindObjectsOfType<Graphic>()) {
            GameObject& o = g->gameObject();
            if (!g->enabled() || !o.activeInHierarchy() || g->alpha() <= 0.01f) continue;
            if (&o == topBar || &o == footer) continue;
            const Box2 b = OfRect(RectOf(o).screenRect());
            if (b.x1 - b.x0 <= 0 || b.y1 - b.y0 <= 0) continue;
            pieces.push_back({(o.parent() ? o.parent()->name() + "/" : std::string()) + o.name(), b});
        }
        return pieces;
    };

    // Where the camera rests: the bottom, then with each level next to play.
    std::vector<std::pair<int, float>> rests{{0, std::numeric_limits<float>::lowest()}};
    for (const WorldMapLevelComponent* m : markers)
        rests.push_back({m->level, m->transform().position().y});
    for (const auto& [next, y] : rests) {
        SCOPED_TRACE(next == 0 ? std::string("the bottom") : "opening at level " + std::to_string(next));
        Vec3 p = cameraObject->transform().position();
        p.y = fit->OpeningY(y);
        cameraObject->transform().SetPosition(p);
        fit->dragTargetPosition = p;
        Frames(1);
        const auto pieces = interface();
        for (const WorldMapLevelComponent* m : markers) {
            const Box2 box = MarkerBox(m->gameObject(), *camera);
            const bool whole = box.Inside(windowBottom, windowTop);
            if (m->level == next) {
                EXPECT_TRUE(whole) << "level " << next << " opens partly under a bar (" << box.y0 << ".."
                                   << box.y1 << " of " << windowBottom << ".." << windowTop << ")";
            }
            if (!whole) continue; // scrolled under a bar or off the screen: out of view
            for (const auto& [name, piece] : pieces)
                EXPECT_FALSE(piece.Overlaps(box))
                    << "\"" << name << "\" (" << piece.x0 << "," << piece.y0 << ".." << piece.x1 << ","
                    << piece.y1 << ") covers level " << m->level;
        }
    }
}

} // namespace
} // namespace maz
