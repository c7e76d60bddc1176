/*
 * Runs the real UIManager on real services with test data, while screen changes, effects, videos
 * and music calls are merely recorded. SetUp first pins the shared state (clock, screen size,
 * input, text measurer), then fills the UiContext, subscribes the recorder, creates the UIManager
 * and runs one frame. A test sends a command or clicks a button, advances frames, and then looks
 * at the popups, the services or the recorded calls. Time in the scene moves only through Frame
 * and Run, so a test that checks an animation has to step it there.
 */
#pragma once
#include "framework/messaging/Subscription.hpp"
// A scene with the game's buses and services, the interface templates and a UI context, driven
// frame by frame at a fixed step. What the GameManager would hand the interface is made here.
#include <utility>

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "framework/support/FakeSdks.hpp"
#include "game/EffectMessages.hpp"
#include "game/GameDefinitions.hpp"
#include "game/GameStateData.hpp"
#include "game/PopupMessages.hpp"
#include "game/Services.hpp"
#include "templates/ui/UiTemplates.hpp"
#include "ui/UIManager.hpp"
#include "ui/UiContext.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace maz::test {

// The screen and effect commands the interface sends.
struct SentCommands {
    void Map(const ShowWorldMapScreenCommand&) { screens.push_back("map"); }
    void Home(const ShowHomeScreenCommand&) { screens.push_back("home"); }
    void Match(const ShowMatchScreenCommand& c) { screens.push_back("match " + std::to_string(c.level)); }
    void Reward(const CollectRewardCommand&) { ++rewards; }
    void Effect(const SpawnCurrencyEffectCommand& c) {
        // The two lists grow together: the same index in both describes one effect.
        effects.push_back(c.startPosition);
        effectCurrencies.push_back(c.currencyId);
    }
    std::vector<std::string> screens;
    std::vector<Vec3> effects;
    std::vector<CurrencyId> effectCurrencies;
    int rewards = 0;
};

// Default definitions with a world map of one sector and three levels, small enough for tests to
// know its whole content.
inline GameDefinitions TestDefinitions() {
    GameDefinitions d{CurrencyDefinitionCollection::Defaults(),
                      ItemDefinitionCollection::Defaults(),
                      LoginBonusDefinitionCollection::Defaults(),
                      TamagotchiDefinitionCollection::Defaults(),
                      HomeSceneDefinition::Defaults(),
                      RewardedVideoSettings::Defaults(),
                      {}};
    WorldMapSectorDefinition sector;
    for (int level = 1; level <= 3; ++level) {
        WorldMapLevelDefinition def;
        def.level = level;
        def.goals = {{1, 1}};
        // 50 of currency 1, the one Coins() reads; StartMatch hands out the same reward in its own
        // match data.
        def.rewards = {{1, 50}};
        sector.levels.push_back(def);
    }
    d.worldMapDefinition.sectors.push_back(sector);
    return d;
}

class UiGameFixture : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    // Members are built in the order they are declared, not in the order listed here, so what
    // services receives has to stay declared above it.
    UiGameFixture() : state(), services(buses, state, definitions, prefs, notifications, analytics) {}

    void SetUp() override {
        Clock::SetUtc(1700000000);
        scene.MakeCurrent();
        Screen::SetSize(1080, 1920);
        Input::Reset();
        Text::SetMeasurer({});
        // Has to come before the first Instantiate by name, which is the UIManager below.
        RegisterUiTemplates();
        UiContext ctx;
        ctx.commandBus = &buses.commandBus;
        ctx.eventBus = &buses.eventBus;
        ctx.queryBus = &buses.queryBus;
        ctx.currencyService = &services.currencyService;
        ctx.inventoryService = &services.inventoryService;
        ctx.worldMapService = &services.worldMapService;
        ctx.matchService = &services.matchService;
        ctx.loginBonusService = &services.loginBonusService;
        ctx.dataProtectionService = &services.dataProtectionService;
        ctx.tamagotchiService = &services.tamagotchiService;
        ctx.definitions = &definitions;
        ctx.prefs = &prefs;
        // The context gets pointers to the fixture's own flags, so a test can read or change them
        // while the interface runs.
        ctx.isOptionPopUpOpen = &isOptionPopUpOpen;
        ctx.isMusicRunning = &isMusicRunning;
        ctx.setMusic = [this](bool on) { musicCalls.push_back(on); };
        ctx.showRewardedVideo = [this](const std::string& key) { videos.push_back(key); };
        // Set before the UIManager is created, so its components find the buses and services from
        // the start.
        UiContext::Set(scene, ctx);
        auto& d = buses.commandDispatcher;
        // The subscriptions point at `sent`; `subs` is declared after it and after the buses, and
        // so is destroyed before both.
        subs += d.Subscribe<ShowWorldMapScreenCommand>(&sent, &SentCommands::Map);
        subs += d.Subscribe<ShowHomeScreenCommand>(&sent, &SentCommands::Home);
        subs += d.Subscribe<ShowMatchScreenCommand>(&sent, &SentCommands::Match);
        subs += d.Subscribe<CollectRewardCommand>(&sent, &SentCommands::Reward);
        subs += d.Subscribe<SpawnCurrencyEffectCommand>(&sent, &SentCommands::Effect);
        ui = scene.Instantiate("UIManager")->GetComponent<UIManager>();
        Frame();
    }
    void TearDown() override {
        // The objects go while the services and the fixed clock are still there for them to use.
        scene.DestroyAll();
        Input::Reset();
        Clock::UseSystemClock();
    }

    void Frame() { scene.Tick(kDt); }
    void Run(float seconds) {
        // Rounds up to whole frames: 0.11 s is 6.6 steps and runs 7. The small subtraction keeps
        // float error from adding a frame when the time is a whole number of steps, such as 0.1 s,
        // which stays at 6.
        const int frames = static_cast<int>(std::ceil(seconds / kDt - 1e-3f));
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    void Send(const AbstractCommand& cmd) { buses.commandBus.Dispatch(cmd); }
    // Sends the command and runs the popup's first frame.
    template <class T>
    T* Open(const AbstractCommand& cmd, PopupId id) {
        // After this frame the popup is at the start of its slide, not at rest; a test that needs
        // its final place must run SlideSeconds more.
        Send(cmd);
        Frame();
        return ui->GetPopup<T>(id);
    }
    // A primary click on the button at the dotted path below the object.
    void Click(GameObject* root, const std::string& path) {
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(root, nullptr);
        Button* b = root->FindDotted<Button>(path);
        ASSERT_NE(b, nullptr) << path;
        // Calls the handler directly, without a screen position, so a button can be clicked while
        // its popup is still sliding.
        b->OnPointerClick(0);
    }
    int Coins() { return services.currencyService.GetAmount(1); }
    int Lives() { return services.currencyService.GetAmount(2); }
    void StartMatch(int level, int maxVideos = 3) {
        services.matchService.StartMatch(
            MatchData(level, 10, maxVideos, {MatchGoal(1, 0, 1)}, {MatchReward(1, 50)}));
    }

    PreferenceStore prefs;
    GameDefinitions definitions = TestDefinitions();
    FakeNotifications notifications;
    FakeAnalytics analytics;
    MessageBuses buses;
    GameStateData state;
    Services services;
    SentCommands sent;
    Subscriptions subs;
    bool isOptionPopUpOpen = false;
    int isMusicRunning = 1;
    std::vector<bool> musicCalls;
    std::vector<std::string> videos;
    Scene scene; // after the buses and services: destroyed first
    Ref<UIManager> ui;
};

} // namespace maz::test
