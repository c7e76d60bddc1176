#pragma once
// What the interface reaches of the game: the buses, the services, the designer data, the
// preference store and the GameManager's switches. One per scene. The UI manager fills it from
// the GameManager on its first frame when nothing has set it yet; tests set it by hand. Popups,
// panels and widgets read it on their first frame; any member may be missing (null / empty), and
// a component then skips what needs it.
#include <functional>
#include <string>

namespace maz {

class Scene;
class GameObject;
class CommandBus;
class EventBus;
class QueryBus;
class CurrencyService;
class InventoryService;
class WorldMapService;
class MatchService;
class LoginBonusService;
class DataProtectionService;
class TamagotchiService;
class PreferenceStore;
struct GameDefinitions;

struct UiContext {
    CommandBus* commandBus = nullptr;
    EventBus* eventBus = nullptr;
    QueryBus* queryBus = nullptr;
    CurrencyService* currencyService = nullptr;
    InventoryService* inventoryService = nullptr;
    WorldMapService* worldMapService = nullptr;
    MatchService* matchService = nullptr;
    LoginBonusService* loginBonusService = nullptr;
    DataProtectionService* dataProtectionService = nullptr;
    TamagotchiService* tamagotchiService = nullptr;
    const GameDefinitions* definitions = nullptr;
    PreferenceStore* prefs = nullptr;

    // The GameManager's run-time switches (its own fields).
    bool* isOptionPopUpOpen = nullptr;
    int* isMusicRunning = nullptr;
    // Plays (true) or stops (false) the music.
    std::function<void(bool)> setMusic;
    // Asks the rewarded-video manager for a video of that placement key.
    std::function<void(const std::string&)> showRewardedVideo;
    // The world map's object, which the footer's tabs show and hide (may give nullptr).
    std::function<GameObject*()> worldMap;

    // The context of the scene, nullptr when none is set.
    static UiContext* Of(Scene& scene);
    static void Set(Scene& scene, UiContext context);
    static void Clear(Scene& scene);
};

} // namespace maz
