#pragma once
#include "framework/messaging/Subscription.hpp"
// A headless game for the screen tests: the buses and services over designer data the test sets,
// a 1080 x 1920 screen, a "Main Camera", a UI manager without panels, the screen templates, and a
// frame driver with a fixed frame time, a pinned clock and scripted pointer input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/support/FakeSdks.hpp"
#include "game/GameDefinitions.hpp"
#include "game/GameStateData.hpp"
#include "game/Services.hpp"
#include "templates/screens/ScreenTemplates.hpp"
#include "ui/UIManager.hpp"
#include "ui/UiContext.hpp"

namespace maz::test {

constexpr int T0 = 1700000000;
constexpr float Dt = 1.0f / 60.0f;

// Records the commands of one class a test listens to.
template <class C>
struct CommandSpy {
    explicit CommandSpy(CommandDispatcher& dispatcher) {
        subs += dispatcher.Subscribe<C>(this, &CommandSpy::On);
    }
    void On(const C& command) { received.push_back(command); }
    std::vector<C> received;
    Subscriptions subs;
};

// A popup template for the UI manager that is just a popup component (so a popup can be "open").
inline const char* FakePopupTemplate() {
    static const bool registered = [] {
        Scene::RegisterTemplate("ScreensTest.Popup", [](Scene& s, GameObject* parent) {
            GameObject* g = s.CreateObject("ScreensTestPopup", parent);
            g->AddComponent<PopupComponent>();
            return g;
        });
        return true;
    }();
    (void)registered;
    return "ScreensTest.Popup";
}

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        Clock::SetUtc(T0);
        Log::SetQuiet(true); // missing sprites and panel templates are expected here
        Screen::SetSize(1080, 1920);
        Input::Reset();
        RegisterScreenTemplates();
        scene.MakeCurrent();
        scene.time().deltaTime = Dt;
        GameObject* mainCamera = scene.CreateObject("Main Camera", Vec3{0, 0, -10});
        mainCamera->AddComponent<Camera>()->MakeCurrent();
    }
    ~ScreenTest() override {
        scene.DestroyAll();
        UiContext::Clear(scene);
        Input::Reset();
        Clock::UseSystemClock();
        Log::SetQuiet(false);
    }

    // The UI manager of the game, without panel templates; every popup opens the fake popup.
    UIManager* MakeUIManager() {
        UiContext context;
        context.commandBus = &buses.commandBus;
        context.eventBus = &buses.eventBus;
        UiContext::Set(scene, context);
        auto* ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        for (auto& name : ui->popupTemplates)
            name = FakePopupTemplate();
        ui->healthPanelTemplate = ui->coinsPanelTemplate = ui->matchHeaderPanelTemplate =
            ui->matchFooterPanelTemplate = "";
        return ui;
    }

    // One frame: the pointer (pixels, origin bottom-left) and whether button 0 is held.
    void Frame(Vec2 pointer, bool held) {
        Input::BeginFrame();
        Input::SetMousePosition(pointer);
        Input::SetMouseButton(0, held);
        scene.Tick(Dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame(Input::mousePosition(), Input::GetMouseButton(0));
    }
    // Press and release at the same point.
    void Tap(Vec2 pointer) {
        Frame(pointer, true);
        Frame(pointer, false);
    }

    GameDefinitions definitions{CurrencyDefinitionCollection::Defaults(),
                                ItemDefinitionCollection::Defaults(),
                                LoginBonusDefinitionCollection::Defaults(),
                                TamagotchiDefinitionCollection::Defaults(),
                                HomeSceneDefinition::Defaults(),
                                RewardedVideoSettings::Defaults(),
                                {}};
    PreferenceStore prefs;
    FakeNotifications notifications;
    FakeAnalytics analytics;
    MessageBuses buses;
    GameStateData state;
    Services services{buses, state, definitions, prefs, notifications, analytics};
    // Last, so that it goes first: its objects unsubscribe from the buses above.
    Scene scene;
};

} // namespace maz::test
