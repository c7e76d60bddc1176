/*
 * Brings the game up in one coroutine and then serves as the way into what it built. StartUp fills
 * the shared _core in dependency order: buses, saved state, designer data, the services made from
 * them, and later the screens. The manager objects live outside the core, and two of them are
 * given pointers into it. From then on change events, pause and quit all lead to SaveGameState,
 * while Update drives the screens and the companions. The accessors at the end may be used only
 * once the start-up has passed the step that creates what they return.
 */
#include "game/GameManager.hpp"

#include "engine/audio/Audio.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "framework/analytics/AppEventsManager.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/inventory/InventoryMessages.hpp"
#include "framework/messaging/LoginBonusMessages.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/messaging/WorldMapMessages.hpp"
#include "framework/rewardedvideo/RewardedVideoManager.hpp"
#include "game/GameStateStore.hpp"
#include "game/Services.hpp"
#include "game/StartUp.hpp"
#include "game/screens/WorldMapCameraComponent.hpp"

namespace maz {

namespace {
// Null means either that the template gave no object or that the object lacks a T; only the second
// case is logged here. The caller carries on without that manager.
template <class T>
T* InstantiateManager(Scene& scene, const std::string& templateName) {
    GameObject* obj = scene.Instantiate(templateName);
    if (!obj) return nullptr;
    T* c = obj->GetComponentInChildren<T>(true);
    if (!c)
        Log::Error("GameManager: template \"" + templateName + "\" has no " +
                   std::string(T::StaticType()->name));
    return c;
}
// The same for a manager of a higher layer, known here by its interface.
template <class I>
I* InstantiateInterfaceManager(Scene& scene, const std::string& templateName) {
    GameObject* obj = scene.Instantiate(templateName);
    if (!obj) return nullptr;
    // Walks the object and its descendants with an explicit stack, depth first and the last child
    // first. If several objects implement I, the one popped first is returned.
    std::vector<GameObject*> todo{obj};
    while (!todo.empty()) {
        GameObject* g = todo.back();
        todo.pop_back();
        if (I* i = g->GetInterface<I>()) return i;
        for (GameObject* child : g->children())
            todo.push_back(child);
    }
    Log::Error("GameManager: template \"" + templateName + "\" has no manager of the expected kind");
    return nullptr;
}
} // namespace

// The core exists from construction, though empty, so HasServices and Update can be called before
// StartUp has built anything.
GameManager::GameManager() : _core(std::make_shared<Core>()) {}
// Covers the case where OnDestroy did not run. The writer's lambda captures this, so it must not
// stay registered after the object is gone.
GameManager::~GameManager() {
    if (_prefsWriter) PreferenceStore::Global().RemoveWriter(_prefsWriter);
}
// Defined here because the core's unique_ptr members need the complete types of the buses, SDKs
// and services to delete them, and the header only forward-declares those.
GameManager::Core::~Core() = default;

// An object with the right name but without the component does not end the search; the lookup by
// type still follows. Without a current scene the result is null.
GameManager* GameManager::Find() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    if (GameObject* g = scene->Find("GameManager"))
        if (auto* gm = g->GetComponent<GameManager>()) return gm;
    return scene->FindObjectOfType<GameManager>();
}

void GameManager::Start() {
    // Handed over before the routine starts, because from step 5 on other objects hold raw
    // pointers into the core.
    scene().KeepUntilTeardown(_core);
    StartRoutine(StartUp());
}

Routine GameManager::StartUp() {
    PreferenceStore& prefs = PreferenceStore::Global();
    // 1. Music preference.
    ApplyMusicPreference();
    // 2. Buses.
    _core->buses = std::make_unique<MessageBuses>();
    // 3. Saved state.
    _core->gameStateData = GameStateStore(prefs).LoadGameState();
    // 4. Designer data and services.
    _core->definitions = LoadGameDefinitions(dataFolder);
    // SDKs made here belong to the core, which declares them before the services. They are
    // therefore destroyed after the services that were built with them.
    if (!sdks) {
        _core->ownSdks = std::make_unique<PlatformSdks>(CreatePlatformSdks({}));
        sdks = _core->ownSdks.get();
    }
    // Must follow the steps above, since it is built from the buses, the loaded state, the
    // definitions and the SDKs. Once it is set, HasServices turns true and SaveGameState stops
    // returning early.
    _core->services = std::make_unique<Services>(*_core->buses, _core->gameStateData, _core->definitions,
                                                 prefs, *sdks->notifications, *sdks->analytics);
    // Every write of the store carries the state as it is then; the safe points ask for a write.
    _prefsWriter = prefs.AddWriter([this] {
        // The text is made at the moment of writing, so changes since the last SaveGameState call
        // are included.
        PreferenceStore::Global().SetString(GameStateStore::Key, _core->gameStateData.ToJsonText());
    });
    // One handler serves all these events because it takes the base class and ignores the content.
    // The subscriptions are declared after _core in the class, so they are released before this
    // manager gives up its share of the buses.
    EventDispatcher& events = _core->buses->eventDispatcher;
    _saveSubscriptions += events.Subscribe<CurrencyChangedEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions +=
        events.Subscribe<InventoryItemChangedEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions +=
        events.Subscribe<WorldMapLevelUnlockedEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions += events.Subscribe<MatchFinishedEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions += events.Subscribe<MatchOverEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions +=
        events.Subscribe<MatchRewardCollectedEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions += events.Subscribe<LoginBonusCollectedEvent>(this, &GameManager::OnSavedStateChanged);
    _saveSubscriptions +=
        events.Subscribe<LoginBonusVideoCollectedEvent>(this, &GameManager::OnSavedStateChanged);
    // A returning player opens on the world map: the art of its first view decodes on the workers
    // while the managers below come up (the map itself is built a few frames later).
    if (ShowWorldMap && _core->services->legalService.HasConsent()) {
        const WorldMapDefinition& map = _core->definitions.worldMapDefinition;
        // The view depends on the saved level records, so this has to come after the load.
        for (int i : WorldMapCameraComponent::FirstViewSectors(map, _core->gameStateData.worldMapLevels)) {
            const std::string& background = map.sectors[static_cast<size_t>(i)].background;
            SpritePtr art = background.empty() ? nullptr : Resources::LoadSprite(background);
            if (!art) continue;
            Resources::PrefetchPixels(*art);
            // Holding the sprite keeps the prefetched art alive until RegisterWorldMap clears the
            // list.
            _firstScreenArt.push_back(std::move(art));
        }
    }
    // 5. The manager templates, in this order.
    Scene& s = scene();
    // The results may be null. Each later use checks for that, so one broken template does not
    // stop the start-up.
    _uiEffectManager = InstantiateInterfaceManager<IInitializedManager>(s, templateEffectManager);
    _uiManager = InstantiateInterfaceManager<IUIManager>(s, templateUIManager);
    _rewardedVideoManager = InstantiateManager<RewardedVideoManager>(s, templateRewardedVideoManager);
    _appEventsManager = InstantiateManager<AppEventsManager>(s, templateAppEventsManager);
    // Both managers are wired before the routine can pause at step 6, so no later frame finds them
    // without their services. This one is not among those waited for.
    if (AppEventsManager* app = _appEventsManager.Get()) {
        app->dataProtectionService = &_core->services->dataProtectionService;
        app->eventDispatcher = &_core->buses->eventDispatcher;
        app->legalService = &_core->services->legalService;
        app->socialSdk = sdks->social.get();
    }
    if (RewardedVideoManager* rv = _rewardedVideoManager.Get()) {
        rv->eventBus = &_core->buses->eventBus;
        rv->settings = &_core->definitions.rewardedVideoSettings;
        rv->sdk = sdks->rewardedVideo.get();
    }
    // 6. Wait for the first three, in this order. A manager that could not be made is not waited
    // for (its template already logged why): the start-up never hangs on the loading screen.
    co_await Until([this] { return !_uiManager || _uiManager->IsInitialized(); });
    co_await Until([this] { return !_uiEffectManager || _uiEffectManager->IsInitialized(); });
    co_await Until([this] { return !_rewardedVideoManager || _rewardedVideoManager->IsInitialized(); });
    // 7. Screens and their commands.
    GameScreenManager::ScreenMap screens;
    // The factory receives this manager and may use its services and manager objects, which is why
    // it runs only now. Without a factory the map stays empty, but the screen manager is still
    // made.
    if (screenFactory) screens = screenFactory(*this);
    _core->gameScreenManager = std::make_unique<GameScreenManager>(std::move(screens));
    // Has to precede ShowFirstScreen, which works through the command bus and needs the screen
    // commands to have a receiver.
    _core->gameScreenManager->SubscribeScreenCommands(_core->buses->commandDispatcher);
    // 8. Login.
    _core->services->loginBonusService.Login();
    // 9. Hide the start-up background and the loading screen.
    if (GameObject* bg = s.Find("SceneBackground")) bg->SetActive(false);
    // Matched by type name, since this code does not include the loading screen's class.
    for (Component* c : s.FindComponents(Component::StaticType()))
        if (c->Type_()->name == "LoadingScreen") c->gameObject().SetActive(false);
    // 10. The first screen.
    ShowFirstScreen(_core->buses->commandBus, _core->services->legalService, ShowWorldMap);
    // Set last, so IsReady stays false during all the waits above.
    _ready = true;
}

// The two parts appear at different times: the services come at step 4 and the screen manager at
// step 7. While the routine waits at step 6, the companions are already updated and no screen is.
void GameManager::Update() {
    if (_core->gameScreenManager) _core->gameScreenManager->Update();
    if (_core->services) _core->services->tamagotchiService.Update();
}

// The app writes the store once right after the pause and quit notices.
void GameManager::OnApplicationPause(bool paused) {
    // Coming back from a pause saves nothing.
    if (paused) SaveGameState();
}

void GameManager::OnApplicationQuit() {
    SaveGameState();
}

void GameManager::OnDestroy() {
    if (_prefsWriter) PreferenceStore::Global().RemoveWriter(_prefsWriter);
    // Zero marks the writer as removed, so the destructor does not remove it a second time.
    _prefsWriter = 0;
}

void GameManager::SaveGameState() {
    if (!_core->services) return; // nothing loaded yet: never overwrite the saved state with an empty one
    GameStateStore(PreferenceStore::Global()).SaveGameState(_core->gameStateData);
}

// A burst of events in one frame still leads to one write, because each call only renews the text
// and asks for a write.
void GameManager::OnSavedStateChanged(const AbstractEvent&) {
    SaveGameState();
}

// Needs nothing but the preference store, so it can run before the buses exist. The music flag and
// the effects setting are applied even when there is no source, and an action other than Start or
// Stop leaves the source as it is.
void GameManager::ApplyMusicPreference() {
    MusicPreference music = ReadMusicPreference(PreferenceStore::Global());
    isMusicRunning = music.isMusicRunning;
    Audio::SetEffectsOn(ReadSoundEffectsPreference(PreferenceStore::Global()));
    AudioSource* source = musicSource();
    if (!source) return;
    if (music.action == MusicPreference::Action::Start) source->Play();
    if (music.action == MusicPreference::Action::Stop) source->Stop();
}

void GameManager::SetMusic(bool on) {
    isMusicRunning = on ? 1 : 0;
    if (AudioSource* source = musicSource()) {
        // A second "on" while the track plays does not call Play again.
        if (on && !source->isPlaying()) source->Play();
        if (!on) source->Stop();
    }
}

AudioSource* GameManager::musicSource() const {
    return gameObject().GetComponent<AudioSource>();
}

// The six bus and dispatcher accessors dereference the core's buses, so they may be called only
// after step 2 of StartUp.
CommandBus& GameManager::commandBus() {
    return _core->buses->commandBus;
}
EventBus& GameManager::eventBus() {
    return _core->buses->eventBus;
}
QueryBus& GameManager::queryBus() {
    return _core->buses->queryBus;
}
CommandDispatcher& GameManager::commandDispatcher() {
    return _core->buses->commandDispatcher;
}
EventDispatcher& GameManager::eventDispatcher() {
    return _core->buses->eventDispatcher;
}
QueryDispatcher& GameManager::queryDispatcher() {
    return _core->buses->queryDispatcher;
}
// The service accessors need step 4 to be done; check HasServices first when the caller may run
// earlier.
CurrencyService& GameManager::currencyService() {
    return _core->services->currencyService;
}
InventoryService& GameManager::inventoryService() {
    return _core->services->inventoryService;
}
HomeFieldService& GameManager::homeFieldService() {
    return _core->services->homeFieldService;
}
TamagotchiService& GameManager::tamagotchiService() {
    return _core->services->tamagotchiService;
}
LoginBonusService& GameManager::loginBonusService() {
    return _core->services->loginBonusService;
}
DataProtectionService& GameManager::dataProtectionService() {
    return _core->services->dataProtectionService;
}
WorldMapService& GameManager::worldMapService() {
    return _core->services->worldMapService;
}
MatchService& GameManager::matchService() {
    return _core->services->matchService;
}
LegalService& GameManager::legalService() {
    return _core->services->legalService;
}
// Valid from the start when the program supplied the SDKs, otherwise from step 4 on.
PlatformSdks& GameManager::platformSdks() {
    return *sdks;
}
// The manager accessors return pointers because the result is null before step 5 and stays null
// when a template failed.
IUIManager* GameManager::uiManager() const {
    return _uiManager.Get();
}
IInitializedManager* GameManager::uiEffectManager() const {
    return _uiEffectManager.Get();
}
RewardedVideoManager* GameManager::rewardedVideoManager() const {
    return _rewardedVideoManager.Get();
}
AppEventsManager* GameManager::appEventsManager() const {
    return _appEventsManager.Get();
}

} // namespace maz
