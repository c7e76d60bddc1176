/*
 * Runs the GameManager in a real scene, frame by frame, and checks its start-up, its first screen,
 * when it saves and how it is torn down. Boot creates the manager with recording screens, and
 * Frames then ticks the scene, since services appear in the first frame and not on creation.
 * Preferences live in a global store, so they are cleared around each test, and values that steer
 * the start must be set before the frames run. The closing test builds its scene by hand, because
 * there the order of creation matters.
 */
#include "game/GameManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"
#include "framework/screens/AbstractScreen.hpp"
#include "game/GameStateStore.hpp"
#include "templates/game/GameTemplates.hpp"
#include "templates/ui/UiTemplates.hpp"

#include "framework/messaging/LoginBonusMessages.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include <functional>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace maz;

namespace {

struct Shown {
    // In order of showing, and kept across boots until a test clears it.
    std::vector<ScreenId> ids;
};

class RecordingScreen : public AbstractScreen {
public:
    RecordingScreen(Shown& shown, ScreenId id) : _shown(shown), _id(id) {}
    void Show(const AbstractScreenParameters*) override { _shown.ids.push_back(_id); }
    void Update() override {}
    void Hide() override {}

private:
    Shown& _shown;
    ScreenId _id;
};

struct GameManagerTest : ::testing::Test {
    Shown shown;
    PlatformSdks sdks = CreatePlatformSdks({});
    std::unique_ptr<Scene> scene;
    Ref<GameManager> gm;

    void SetUp() override {
        Log::SetQuiet(true);
        // The store is shared by the whole process; a state or consent left by an earlier test
        // would change the start-up.
        PreferenceStore::Global().Clear();
        RegisterGameTemplates();
        RegisterUiTemplates();
    }
    void TearDown() override {
        // The scene goes before the store is cleared, so that anything written during its teardown
        // is wiped as well.
        scene.reset();
        PreferenceStore::Global().Clear();
        Log::SetQuiet(false);
    }
    // Sets up a new scene with a GameManager but runs no frame. The fields are assigned after
    // AddComponent, which works because the manager does not build its services until the first
    // tick. On a second call the new scene is constructed before the old one is destroyed, and
    // made current after that.
    GameManager* Boot(bool showWorldMap = true) {
        scene = std::make_unique<Scene>();
        scene->MakeCurrent();
        GameObject* g = scene->CreateObject("GameManager");
        g->SetTag("GameManager");
        GameManager* m = g->AddComponent<GameManager>();
        m->sdks = &sdks;
        m->ShowWorldMap = showWorldMap;
        // Puts recorders in place of the game's screens. The lambda refers to the fixture, which
        // outlives the scene.
        m->screenFactory = [this](GameManager&) {
            GameScreenManager::ScreenMap screens;
            for (ScreenId id : {ScreenId::Legal, ScreenId::Home, ScreenId::WorldMap, ScreenId::Match})
                screens[id] = std::make_unique<RecordingScreen>(shown, id);
            return screens;
        };
        gm = m;
        return m;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Tick(1.0f / 60);
    }
};

TEST_F(GameManagerTest, FirstLaunchMakesTheServicesInTheFirstFrameAndShowsTheLegalScreen) {
    GameManager* m = Boot();
    // The fields set in Boot depend on this: services built any earlier would miss the SDKs and
    // the screen factory.
    EXPECT_FALSE(m->HasServices()) << "nothing happens inside the creating call";
    Frames(1);
    EXPECT_TRUE(m->HasServices());
    Frames(10);
    EXPECT_TRUE(gm->IsReady());
    EXPECT_EQ(shown.ids, (std::vector<ScreenId>{ScreenId::Legal}));
    EXPECT_NE(gm->uiManager(), nullptr);
    EXPECT_NE(gm->uiEffectManager(), nullptr);
    EXPECT_NE(gm->rewardedVideoManager(), nullptr);
    EXPECT_NE(gm->appEventsManager(), nullptr);
}

TEST_F(GameManagerTest, TheFirstScreenAfterConsentIsTheWorldMapOrHome) {
    for (bool worldMap : {true, false}) {
        // The ids of the first pass would otherwise still be there and break the count of one.
        shown.ids.clear();
        // With both consents stored as 1 the Legal screen is skipped, and ShowWorldMap alone
        // decides between the two passes.
        PreferenceStore::Global().SetInt("legal.privacy", 1);
        PreferenceStore::Global().SetInt("legal.tos", 1);
        Boot(worldMap);
        Frames(10);
        ASSERT_EQ(shown.ids.size(), 1u);
        EXPECT_EQ(shown.ids[0], worldMap ? ScreenId::WorldMap : ScreenId::Home);
    }
}

TEST_F(GameManagerTest, PausingSavesTheStateAndResumingDoesNot) {
    Boot();
    Frames(10);
    EXPECT_FALSE(PreferenceStore::Global().HasKey("gamestate"));
    // False means resuming, which must leave the store without a state; true, below, means
    // pausing.
    scene->NotifyPause(false);
    EXPECT_FALSE(PreferenceStore::Global().HasKey("gamestate"));
    scene->NotifyPause(true);
    ASSERT_TRUE(PreferenceStore::Global().HasKey("gamestate"));
    std::string saved = PreferenceStore::Global().GetString("gamestate");
    EXPECT_NE(saved.find("\"currencies\""), std::string::npos);
    EXPECT_NE(saved.find("\"items\""), std::string::npos);
}

TEST_F(GameManagerTest, EverySafePointAsksForOneWriteThatCarriesTheStateAsItIsThen) {
    PreferenceStore& prefs = PreferenceStore::Global();
    Boot();
    Frames(10);
    // Clears the request left by the start-up, so that the first case begins from false.
    prefs.Save(); // the start-up's own safe points (a login) are behind us
    ASSERT_FALSE(prefs.SaveRequested());
    struct Case {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a credit", [&] { gm->currencyService().CreditCurrency(1, 20); }},
        {"a purchase", [&] { gm->currencyService().DebitCurrency(1, 5); }},
        {"a won level", [&] { gm->eventBus().Dispatch(MatchFinishedEvent(1)); }},
        {"a lost match", [&] { gm->eventBus().Dispatch(MatchOverEvent(1)); }},
        {"a collected reward", [&] { gm->eventBus().Dispatch(MatchRewardCollectedEvent()); }},
        {"a collected login bonus", [&] { gm->eventBus().Dispatch(LoginBonusCollectedEvent()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run on one manager, so each builds on the state the former left. The Save at
        // the end of a pass resets the request for the next.
        c.act();
        c.act(); // two in one frame are still one write
        EXPECT_TRUE(prefs.SaveRequested());
        prefs.Save();
        EXPECT_FALSE(prefs.SaveRequested());
    }
    // The text written is the state at the moment of the write.
    gm->currencyService().CreditCurrency(1, 7);
    // Read before the save and compared with the stored text, so the credit just made must be in
    // it. The test passes no state itself: the manager has to supply it when the store saves.
    const int coins = gm->currencyService().GetAmount(1);
    prefs.Save();
    auto saved = GameStateData::FromJsonText(prefs.GetString("gamestate"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->data.currencies.FindById(1)->amount, coins);
}

TEST_F(GameManagerTest, MusicPreferenceOtherThanOneTurnsTheMusicOff) {
    // Set before Boot, as the result is checked after a single frame. 2 shows that a nonzero value
    // is not enough to keep the music on.
    PreferenceStore::Global().SetInt("MusicOn", 2);
    Boot();
    Frames(1);
    EXPECT_EQ(gm->isMusicRunning, 0);
}

TEST_F(GameManagerTest, AQuitBeforeTheStateIsLoadedNeverOverwritesTheSavedState) {
    // 777 differs from the default amount, so finding it again proves that the saved state
    // survived.
    PreferenceStore::Global().SetString(
        "gamestate", "{\"currencies\":{\"currencies\":[{\"currencyId\":1,\"amount\":777}]}}");
    Boot();
    scene->NotifyQuit(); // before the first frame
    EXPECT_NE(PreferenceStore::Global().GetString("gamestate").find("777"), std::string::npos);
    // The same scene runs on after the quit notice, so the manager now loads the state that the
    // quit had to leave alone.
    Frames(10);
    EXPECT_EQ(gm->currencyService().GetAmount(1), 777);
}

} // namespace

namespace {

// A manager made before the GameManager (as the boot scene makes several), which listens on the
// event bus, keeps the dispatcher to unsubscribe by hand when it goes, and sends on the bus then.
class EarlyListener : public Component {
    MAZ_COMPONENT(EarlyListener, Component)
public:
    // Tries again each frame until the services exist. `_events` doubles as the mark that it has
    // subscribed, so this happens once.
    void Update() override {
        GameManager* m = GameManager::Find();
        if (_events || !m || !m->HasServices()) return;
        _events = &m->eventDispatcher();
        // Both addresses are kept because the GameManager may already be gone in OnDestroy and
        // could not be looked up there.
        _bus = &m->eventBus();
        _subscriptions += _events->Subscribe<CurrencyChangedEvent>(this, &EarlyListener::OnChanged);
    }
    void OnDestroy() override {
        // Null means Update never found the services; then there is nothing to undo and `_bus` is
        // null too.
        if (!_events) return;
        _events->Unsubscribe(this, &EarlyListener::OnChanged);
        // Sent after unsubscribing, so this listener does not count its own event.
        _bus->Dispatch(CurrencyChangedEvent(1, 1));
    }
    void OnChanged(const CurrencyChangedEvent&) { ++heard; }
    int heard = 0;

private:
    EventDispatcher* _events = nullptr;
    EventBus* _bus = nullptr;
    Subscriptions _subscriptions;
};

} // namespace

// Teardown destroys root objects newest first, so the GameManager goes before the managers made
// ahead of it; the buses and services it built must still be there for them (run under ASan).
TEST_F(GameManagerTest, ManagersMadeBeforeItStillReachTheBusesWhileTheSceneTearsDown) {
    // Boot is not used here because it would create the GameManager first, and the listener has to
    // be the older object.
    scene = std::make_unique<Scene>();
    scene->MakeCurrent();
    GameObject* early = scene->CreateObject("DailyMissionManager");
    Ref<EarlyListener> listener = early->AddComponent<EarlyListener>();
    GameObject* g = scene->CreateObject("GameManager");
    g->SetTag("GameManager");
    GameManager* m = g->AddComponent<GameManager>();
    m->sdks = &sdks;
    m->screenFactory = [](GameManager&) { return GameScreenManager::ScreenMap{}; };
    // The listener may update before the services are made in the first frame, so it needs a
    // further frame to subscribe.
    Frames(3);
    ASSERT_TRUE(m->HasServices());
    ASSERT_TRUE(listener);
    m->eventBus().Dispatch(CurrencyChangedEvent(1, 2));
    // Proves that the subscription is live. Otherwise OnDestroy would return early and the
    // teardown below would test nothing.
    EXPECT_EQ(listener->heard, 1);
    scene.reset(); // must not touch freed buses
}
