#pragma once
// The root of the game: one object named and tagged "GameManager". On its first frame it makes the
// buses, loads the saved state, creates the services, instantiates the manager templates, waits for
// them, builds the screens, records a login and shows the first screen. Every frame it drives the
// current screen and the companions; it saves the state on pause and on quit.
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "framework/messaging/Subscription.hpp"
#include "framework/screens/GameScreenManager.hpp"
#include "game/GameDefinitions.hpp"
#include "game/GameStateData.hpp"
#include "game/IUIManager.hpp"

#include <functional>
#include <memory>
#include <string>

namespace maz {

class Services;
struct MessageBuses;
struct PlatformSdks;
class RewardedVideoManager;
class AppEventsManager;
class AudioSource;
class CurrencyService;
class InventoryService;
class HomeFieldService;
class TamagotchiService;
class LoginBonusService;
class DataProtectionService;
class WorldMapService;
class MatchService;
class LegalService;
class CommandBus;
class EventBus;
class QueryBus;
class CommandDispatcher;
class EventDispatcher;
class QueryDispatcher;

class GameManager : public Component {
    MAZ_COMPONENT(GameManager, Component)
public:
    GameManager();
    ~GameManager() override;

    // Designer values.
    bool ShowWorldMap = true;
    std::string dataFolder = std::string(MAZ_ASSET_DIR) + "/MAZ/Data";
    std::string templateEffectManager = "UIEffectManager";
    std::string templateUIManager = "UIManager";
    std::string templateRewardedVideoManager = "RewardedVideoManager";
    std::string templateAppEventsManager = "AppEventsManager";
    // Builds the four screens once the services exist (the screens come with their own module).
    std::function<GameScreenManager::ScreenMap(GameManager&)> screenFactory;
    // The platform's SDKs (owned by the program); null makes in-memory desktop stand-ins.
    PlatformSdks* sdks = nullptr;

    // Run-time state.
    int isMusicRunning = 1;
    bool isOptionPopUpOpen = false;
    Ref<GameObject> worldMap;
    void RegisterWorldMap(GameObject* map) {
        worldMap = map;
        _firstScreenArt.clear(); // the map holds its art now
    }

    // The one GameManager of the scene (by name, then by type).
    static GameManager* Find();

    bool IsReady() const { return _ready; } // the start-up routine has shown the first screen
    bool HasServices() const { return _core->services != nullptr; }

    CommandBus& commandBus();
    EventBus& eventBus();
    QueryBus& queryBus();
    CommandDispatcher& commandDispatcher();
    EventDispatcher& eventDispatcher();
    QueryDispatcher& queryDispatcher();
    CurrencyService& currencyService();
    InventoryService& inventoryService();
    HomeFieldService& homeFieldService();
    TamagotchiService& tamagotchiService();
    LoginBonusService& loginBonusService();
    DataProtectionService& dataProtectionService();
    WorldMapService& worldMapService();
    MatchService& matchService();
    LegalService& legalService();
    GameStateData& gameStateData() { return _core->gameStateData; }
    const GameDefinitions& definitions() const { return _core->definitions; }
    PlatformSdks& platformSdks();
    GameScreenManager* gameScreenManager() { return _core->gameScreenManager.get(); }
    IUIManager* uiManager() const;
    IInitializedManager* uiEffectManager() const;
    RewardedVideoManager* rewardedVideoManager() const;
    AppEventsManager* appEventsManager() const;
    AudioSource* musicSource() const;

    // Puts the state's text in the store and asks for one write at the end of this frame.
    void SaveGameState();
    // Turns the music on or off now (the settings popup stores the preference).
    void SetMusic(bool on);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    // A safe point: the saved state changed in a way that must reach the disk at once.
    void OnSavedStateChanged(const AbstractEvent&);
    void ApplyMusicPreference();

    // What the start-up builds and the rest of the game reaches through this manager: the buses,
    // the saved state, the designer data and the services. The scene keeps a share of it until
    // every object is gone, so components that still talk to the buses or services while the
    // scene tears down (in whatever order) never reach freed memory. Members go in reverse order:
    // screens and services (and their subscriptions) before the buses.
    struct Core {
        GameStateData gameStateData;
        GameDefinitions definitions;
        std::unique_ptr<MessageBuses> buses;
        std::unique_ptr<PlatformSdks> ownSdks;
        std::unique_ptr<Services> services;
        std::unique_ptr<GameScreenManager> gameScreenManager;
        ~Core();
    };
    std::shared_ptr<Core> _core; // made in the constructor
    InterfaceRef<IUIManager> _uiManager;
    InterfaceRef<IInitializedManager> _uiEffectManager;
    Ref<RewardedVideoManager> _rewardedVideoManager;
    Ref<AppEventsManager> _appEventsManager;
    bool _ready = false;
    std::vector<SpritePtr> _firstScreenArt; // decoding ahead until the first screen holds it
    int _prefsWriter = 0;                   // our writer in the preference store, 0 when none
    Subscriptions _saveSubscriptions;       // the safe points
};

} // namespace maz
