#include "ScreenTestSupport.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/screens/WorldMapCameraComponent.hpp"
#include "game/screens/WorldMapCloudComponent.hpp"
#include "game/screens/WorldMapLevelComponent.hpp"
#include "game/screens/WorldMapScreen.hpp"

namespace maz {
namespace {

using namespace test;

// Two sectors 20 x 40 units, each from 15 below its origin to 25 above: levels 1-3 in the first,
// level 4 in the second. On a 1080 x 1920 screen the camera shows 20 x 35.56 units.
class WorldMapScreenTest : public ScreenTest {
protected:
    WorldMapScreenTest() {
        WorldMapDefinition& map = definitions.worldMapDefinition;
        map.assetIdLevel = "level";
        for (int s = 0; s < 2; ++s) {
            WorldMapSectorDefinition sector;
            sector.min = {-10, -15, 0};
            sector.max = {10, 25, 0};
            map.sectors.push_back(sector);
        }
        auto level = [](int n, float y) {
            WorldMapLevelDefinition d;
            d.level = n;
            d.position = {0, y, -1};
            d.goals = {{1, 1}};
            return d;
        };
        map.sectors[0].levels = {level(1, -10), level(2, 0), level(3, 10)};
        map.sectors[1].levels = {level(4, -10)};
        catalogue.assetCatalogueItems = {{"level", "WorldMapLevel"}};
    }

    void ShowMap() {
        screen.emplace(buses.commandBus, catalogue, definitions.worldMapDefinition, state.worldMapLevels,
                       services.worldMapService, ui);
        screen->Show(nullptr);
        Frame({0, 0}, false);
    }
    WorldMapLevelComponent* Marker(int level) {
        GameObject* g = scene.Find("WorldMapLevel " + std::to_string(level));
        return g ? g->GetComponent<WorldMapLevelComponent>() : nullptr;
    }
    Vec2 OnScreen(int level) {
        Vec3 p = screen->camera->WorldToScreenPoint(Marker(level)->transform().position());
        return {p.x, p.y};
    }
    // One frame of the game: the scene, then the screen manager's update of the current screen.
    void GameFrame(Vec2 pointer, bool held) {
        Frame(pointer, held);
        screen->Update();
    }

    AssetCatalogue catalogue;
    UIManager* ui = MakeUIManager();
    CommandSpy<ShowPlayLevelPopupCommand> popups{buses.commandDispatcher};
    std::optional<WorldMapScreen> screen;
};

TEST_F(WorldMapScreenTest, MarkersShowCompletedOpenAndLockedLevels) {
    state.worldMapLevels.Add(WorldMapLevel(1, 5)); // more than three stars lights all three
    ShowMap();

    struct Row {
        int level;
        const char* marker;
        bool arrow;
        int stars;
    };
    for (const Row& row : {Row{1, "finished", false, 3}, Row{2, "unlocked", true, 0},
                           Row{3, "locked", false, 0}, Row{4, "locked", false, 0}}) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        WorldMapLevelComponent* marker = Marker(row.level);
        ASSERT_NE(marker, nullptr);
        GameObject& g = marker->gameObject();
        const SpritePtr shown = g.GetComponent<SpriteRenderer>()->sprite;
        const std::string name = row.marker;
        EXPECT_EQ(shown, name == "finished"   ? marker->spriteFinished
                         : name == "unlocked" ? marker->spriteUnlocked
                                              : marker->spriteLocked);
        EXPECT_EQ(g.FindChild("MovingArrow")->activeSelf(), row.arrow);
        EXPECT_EQ(marker->arrow.Get(), g.FindChild("MovingArrow"));
        int lit = 0;
        for (const char* star : {"Canvas.Star1", "Canvas.Star2", "Canvas.Star3"})
            lit += g.FindDotted<SpriteRenderer>(star)->sprite == marker->spriteStar1Unlocked ? 1 : 0;
        EXPECT_EQ(lit, row.stars);
        EXPECT_EQ(g.FindDotted<TextMesh>("TextLevel")->text, std::to_string(row.level));
    }
    // Sector 2 sits on top of sector 1: its level at local y -10 is at world y 40 - 10.
    EXPECT_EQ(scene.Find("WorldMapSector 2")->transform().position().y, 40.0f);
    EXPECT_EQ(Marker(4)->transform().position().y, 30.0f);
}

TEST_F(WorldMapScreenTest, TheCameraOpensAtTheBottomFollowsDragsAndStaysInsideTheMap) {
    ShowMap();
    auto* cam = scene.Find("WorldMapCamera")->GetComponent<WorldMapCameraComponent>();
    const float halfView = 20.0f / 1080.0f * 0.5f * 1920.0f; // 17.78
    EXPECT_NEAR(screen->camera->orthographicSize, halfView, 1e-3f);
    EXPECT_NEAR(cam->transform().position().y, -15 + halfView, 1e-3f); // up from 0 to the bottom edge

    // Finger down at y 1000, up by 100 pixels: the target goes down by 10 units.
    const float start = cam->transform().position().y;
    GameFrame({500, 1000}, true);
    GameFrame({500, 1100}, true);
    EXPECT_NEAR(cam->dragTargetPosition.y, start - 10, 1e-3f);
    // Below the map's bottom: the camera stays at the edge.
    GameFrame({500, 1100}, false);
    EXPECT_NEAR(cam->transform().position().y, start, 1e-3f);

    // Down by 200 pixels: the camera eases up toward the target, a fraction dt of the way a frame.
    GameFrame({500, 1000}, true);
    GameFrame({500, 800}, true);
    const float target = cam->dragTargetPosition.y;
    EXPECT_NEAR(target, start + 20, 1e-3f);
    const float before = cam->transform().position().y;
    GameFrame({500, 800}, false);
    EXPECT_NEAR(cam->transform().position().y, before + (target - before) * Dt, 1e-3f);

    // A drag far past the top rests with the map's top edge at the foot of the top bar (350 of
    // 1920 pixels), so nothing of the map stays hidden under the bar.
    GameFrame({500, 1800}, true);
    GameFrame({500, 100}, true);
    for (int i = 0; i < 2000; ++i)
        GameFrame({500, 100}, true);
    const float topBar = 350.0f / 1920.0f * 2 * halfView;
    EXPECT_NEAR(cam->transform().position().y, 65 - halfView + topBar, 1e-3f);
}

TEST_F(WorldMapScreenTest, OnAWideScreenTheMapStillOpensAtItsBottom) {
    Screen::SetSize(1500, 1000); // the view (13.3 units tall) is shorter than a sector
    ShowMap();
    const float halfView = 20.0f / 1500.0f * 0.5f * 1000.0f;
    EXPECT_NEAR(scene.Find("WorldMapCamera")->transform().position().y, -15 + halfView, 1e-3f);
}

TEST_F(WorldMapScreenTest, ATapOpensTheLevelUnderItOnlyWhenOpenAndNothingCovers) {
    state.worldMapLevels.Add(WorldMapLevel(1, 3));
    ShowMap();

    GameFrame(OnScreen(3), true); // locked
    GameFrame(OnScreen(3), false);
    GameFrame({1000, 1800}, true); // empty map
    GameFrame({1000, 1800}, false);
    EXPECT_TRUE(popups.received.empty());

    // An open level opens when the press on it is let go there; a completed one can be replayed.
    GameFrame(OnScreen(2), true);
    EXPECT_TRUE(popups.received.empty());
    GameFrame(OnScreen(2), false);
    ASSERT_EQ(popups.received.size(), 1u);
    EXPECT_EQ(popups.received[0].level, 2);

    // The popup is open now: a tap on level 1 does nothing.
    ASSERT_TRUE(ui->IsAnyPopupVisible());
    GameFrame(OnScreen(1), true);
    GameFrame(OnScreen(1), false);
    EXPECT_EQ(popups.received.size(), 1u);
    buses.commandBus.Dispatch(HidePopupCommand(PopupId::PlayLevel));
    ASSERT_FALSE(ui->IsAnyPopupVisible());

    // A button lying over level 1 takes the tap.
    GameObject* canvas = CreateUIObject(scene, "Footer");
    canvas->AddComponent<Canvas>();
    GameObject* button = CreateUIObject(scene, "Button", canvas);
    const Vec2 at = OnScreen(1);
    RectOf(*button).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, at);
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    Frames(1);
    GameFrame(at, true);
    GameFrame(at, false);
    EXPECT_EQ(popups.received.size(), 1u);

    scene.Destroy(canvas);
    Frames(1);
    GameFrame(at, true);
    GameFrame(at, false);
    ASSERT_EQ(popups.received.size(), 2u);
    EXPECT_EQ(popups.received[1].level, 1);
}

TEST_F(WorldMapScreenTest, APressThatBecomesADragOpensNothingAndThePopupHoldsTheMapStill) {
    state.worldMapLevels.Add(WorldMapLevel(1, 3));
    ShowMap();
    const Vec2 at = OnScreen(2);
    GameFrame(at, true);
    for (int i = 1; i <= 10; ++i)
        GameFrame({at.x, at.y - 8.0f * static_cast<float>(i)}, true);
    GameFrame({at.x, at.y - 80}, false);
    EXPECT_TRUE(popups.received.empty());
    // Back over the marker before letting go: still a drag.
    GameFrame(at, true);
    GameFrame({at.x, at.y - 80}, true);
    GameFrame(at, false);
    EXPECT_TRUE(popups.received.empty());

    Frames(120); // the map settles
    GameFrame(OnScreen(2), true);
    GameFrame(OnScreen(2), false);
    ASSERT_EQ(popups.received.size(), 1u);
    Frames(5);
    auto* camera = scene.Find("WorldMapCamera")->GetComponent<WorldMapCameraComponent>();
    const float y = camera->dragTargetPosition.y;
    // Under the open popup a drag leaves the map where it is.
    for (int i = 0; i <= 20; ++i)
        GameFrame({at.x, at.y + 10.0f * static_cast<float>(i)}, i < 20);
    EXPECT_FLOAT_EQ(camera->dragTargetPosition.y, y);
}

TEST_F(WorldMapScreenTest, AfterAWinTheMapOpensWithTheNextLevelInTheMiddle) {
    // Level 4 (second sector, 30 units up: off the bottom view) is next once 1-3 are won.
    for (int level = 1; level <= 3; ++level)
        state.worldMapLevels.Add(WorldMapLevel(level, 3));
    ShowMap();
    Frames(1);
    EXPECT_NEAR(OnScreen(4).y, 960, 1.0f);
    // Everything won: the last level, as far up as the map allows.
    state.worldMapLevels.Add(WorldMapLevel(4, 3));
    screen->Hide();
    Frames(1);
    ShowMap();
    Frames(1);
    const float y = OnScreen(4).y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 1920);
}

TEST_F(WorldMapScreenTest, TheSectorsOfTheFirstViewAreKnownBeforeTheMapIsBuilt) {
    // A third sector (level 5 at its origin, 80 up) so a view can sit between two others.
    WorldMapDefinition& map = definitions.worldMapDefinition;
    map.sectors.push_back(map.sectors[1]);
    map.sectors[2].levels[0].level = 5;
    map.sectors[2].levels[0].position = {0, 0, -1};
    for (Vec2 size : {Vec2{1080, 1920}, Vec2{1500, 1000}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        state.worldMapLevels = WorldMapLevelCollection{};
        for (int played = 0; played <= 5; ++played) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", played to level " << played);
            if (played > 0) state.worldMapLevels.Add(WorldMapLevel(played, 3));
            const std::vector<int> predicted =
                WorldMapCameraComponent::FirstViewSectors(map, state.worldMapLevels);
            ShowMap();
            // What the draw pass sees in the map's first frame.
            const Rect view = screen->camera->WorldRect(size);
            std::vector<int> seen;
            for (int i = 0; i < 3; ++i) {
                const float origin = map.GetSectorOrigin(i).y;
                if (origin + map.sectors[static_cast<size_t>(i)].max.y >= view.y &&
                    origin + map.sectors[static_cast<size_t>(i)].min.y <= view.y + view.h)
                    seen.push_back(i);
            }
            EXPECT_EQ(predicted, seen);
            EXPECT_FALSE(seen.empty());
            screen->Hide();
            Frames(1);
        }
    }
}

TEST_F(WorldMapScreenTest, HidingDestroysTheMapAndGivesTheViewBackToTheMainCamera) {
    ShowMap();
    screen->Hide();
    Frames(1);
    EXPECT_EQ(scene.Find("WorldMap"), nullptr);
    EXPECT_EQ(scene.Find("WorldMapCamera"), nullptr);
    EXPECT_EQ(scene.Find("WorldMapLevel 1"), nullptr);
    EXPECT_EQ(Camera::Current()->gameObject().name(), "Main Camera");
}

TEST_F(WorldMapScreenTest, CloudsWrapAroundAtTheFarEdge) {
    struct Row {
        float speed, x, expected;
    };
    for (const Row& row :
         {Row{-0.2f, -9.999f, 10.0f}, Row{0.2f, 9.999f, -10.0f}, Row{0.2f, 0.0f, 0.2f * Dt}}) {
        GameObject* g = scene.CreateObject("Cloud", Vec3{row.x, 5, -3});
        g->AddComponent<WorldMapCloudComponent>()->speed = row.speed;
        Frames(1);
        EXPECT_NEAR(g->transform().position().x, row.expected, 1e-4f) << row.speed << " from " << row.x;
        EXPECT_EQ(g->transform().position().y, 5.0f);
        scene.Destroy(g);
    }
}

} // namespace
} // namespace maz
