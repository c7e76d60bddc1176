/*
 * Runs one maze match from the loading of its map to its win, death or cancellation. Init must
 * come before LoadLevel, because loading uses the canvas, the skill manager and the listener
 * wiring that Init stores. LoadLevel then turns a map into game objects under this manager and
 * sets up the stick, the collect radius, the camera and the header; a map with errors goes through
 * RefuseLevel instead. During play the event handlers reach the hero through Player() and do
 * nothing when there is none. A death clears the level but keeps its id, so a retry can rebuild
 * it, while DestroyGame also forgets the id and the manager's own object.
 */
#include "maze/MAZManager.hpp"

#include "bank/Bank.hpp"
#include "bank/BankDisplayComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/platform/AssetFiles.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/GameManager.hpp"
#include "game/PopupMessages.hpp"
#include "maze/EventListener.hpp"
#include "maze/HubTargets.hpp"
#include "maze/MAZCamera.hpp"
#include "maze/MazeMatch.hpp"
#include "maze/level/LevelBuilder.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/pieces/BlockComponent.hpp"
#include "maze/pieces/CollectableComponent.hpp"
#include "maze/pieces/DoorComponent.hpp"
#include "maze/pieces/PortalComponent.hpp"
#include "maze/pieces/SliderComponent.hpp"
#include "maze/pieces/TriggerReceiveComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"
#include "maze/pieces/WaterComponent.hpp"
#include "maze/player/FixedJoystick.hpp"
#include "maze/player/PlayerBlockDropComponent.hpp"
#include "maze/player/PlayerCollectCircleComponent.hpp"
#include "maze/player/PlayerComponent.hpp"
#include "maze/player/PlayerOxygenComponent.hpp"

#include <cstdio>
#include <map>

namespace maz {

namespace {
// One string for the whole program, returned by reference so that the setter and ResolveLevelPath
// both write to it. It outlives the managers, which is how a path set before a match reaches the
// manager created for it.
std::string& OverridePath() {
    static std::string p;
    return p;
}

int& RefusedCount() {
    static int n = 0;
    return n;
}

// The match is looked up again after the wait, since it may have ended in the meantime. The
// routine holds no pointer to the manager or to the match that was current when it started.
Routine CancelMatchNextFrame() {
    co_await NextFrame();
    if (MazeMatch* m = CurrentMazeMatch()) m->CancelMatch();
}

} // namespace

std::vector<std::string> MAZManager::ShippedLevels() {
    // level_01.tmj, level_02.tmj, ... as far as they go without a gap: adding a level is adding its file.
    std::vector<std::string> out;
    // The position in the result is the file number minus one, so level_03.tmj lands at index 2.
    // "%02d" pads to at least two digits: 7 gives level_07.tmj and 100 gives level_100.tmj.
    for (int i = 1; i < 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.tmj", i);
        std::string path = std::string(MAZ_ASSET_DIR) + "/MAZ/Levels/" + name;
        if (!AssetFiles::Exists(path)) break;
        out.push_back(std::move(path));
    }
    return out;
}

// Loading a whole map for one property is costly, so the answer is cached per level number. Empty
// answers are cached too: a level out of range, a map that did not load or one without a hint
// gives "" from then on, even if its file appears later in the run.
std::string MAZManager::LevelHint(int level) {
    static std::map<int, std::string> known; // maps are read once
    if (auto it = known.find(level); it != known.end()) return it->second;
    std::string hint;
    const std::vector<std::string> levels = ShippedLevels();
    if (level >= 1 && static_cast<size_t>(level) <= levels.size()) {
        LevelLoadResult loaded = LoadLevelMap(levels[static_cast<size_t>(level - 1)]);
        if (loaded.map)
            if (auto it = loaded.map->properties.find("hint"); it != loaded.map->properties.end())
                hint = it->second;
    }
    return known[level] = hint;
}

void MAZManager::SetNextLevelOverride(const std::string& path) {
    OverridePath() = path;
}

int MAZManager::LevelsRefused() {
    return RefusedCount();
}

const std::string& MAZManager::NextLevelOverride() {
    return OverridePath();
}

MAZManager* MAZManager::Find(const Scene& scene) {
    GameObject* g = scene.FindWithTag(Tags::MAZManager);
    return g ? g->GetComponent<MAZManager>() : nullptr;
}

// A hero already marked for destruction counts as no hero. That covers the time after ResetGame,
// when the handle may still resolve although the level is going away.
PlayerComponent* MAZManager::Player() const {
    GameObject* p = _player.Get();
    return p && !p->IsPendingDestroy() ? p->GetComponent<PlayerComponent>() : nullptr;
}

const std::vector<KeyType>* MAZManager::GetPlayerKeys() const {
    PlayerComponent* p = Player();
    return p ? &p->keys : nullptr;
}

// Each lookup by tag is optional: what the scene lacks leaves its handle empty, and the later
// users check for that. The retry command is subscribed to here once, so it keeps working across
// reloads, which do not call Init again.
void MAZManager::Init(EventListener* eventListener, Bank* bank, Component* skillManager, GameObject* canvas) {
    isFighting = false;
    _eventListener = eventListener;
    if (eventListener) eventListener->RegisterMAZManager(this);
    _skillManager = skillManager;
    _bank = bank;
    _MAZCanvas = canvas;
    if (GameObject* cam = scene().FindWithTag(Tags::MainCamera)) _gameCamera = cam->GetComponent<Camera>();
    if (GameObject* d = scene().FindWithTag(Tags::BankDisplay))
        _bankDisplayComponent = d->GetComponent<BankDisplayComponent>();
    if (GameObject* pm = scene().FindWithTag(Tags::PlayerManager))
        _playerManager = pm->GetComponentWithInterface<IMazePlayerManager>();
    if (GameManager* gm = GameManager::Find(); gm && gm->HasServices())
        _retry = gm->commandBus().Dispatcher().Subscribe<RetryLevelCommand>(this, &MAZManager::OnRetryLevel);
    if (Scene::HasTemplate(dropBlockCanvasTemplate))
        if (GameObject* drop = scene().Instantiate(dropBlockCanvasTemplate, canvas))
            _playerBlockDropComponent = drop->GetComponentInChildren<PlayerBlockDropComponent>(true);
}

// The order decides which map is played: a waiting override first, then the path this manager
// already uses, then levelList. Once _levelPath is set, the id no longer chooses the map. With no
// override and no earlier path, id 2 picks levelList[2], and an id of -1 or one past the end gives
// "".
std::string MAZManager::ResolveLevelPath(int id) {
    // The override stands for the level of the next match, reloads of that match included.
    if (!OverridePath().empty()) {
        // The override is moved into _levelPath before it is cleared, so it is used up for later
        // matches while a reload of this one still finds it.
        _levelPath = OverridePath();
        OverridePath().clear();
        return _levelPath;
    }
    if (!_levelPath.empty()) return _levelPath;
    if (id < 0 || static_cast<size_t>(id) >= levelList.size()) return "";
    return levelList[static_cast<size_t>(id)];
}

// Cancelling is put off by a frame because this runs inside LoadLevel, whose callers are still on
// the stack. _levelRefused stays set so that a retry command cannot load the same map again.
void MAZManager::RefuseLevel(const std::string& line) {
    Log::Error(line);
    _levelRefused = true;
    _isRunning = false;
    // The match cannot be played: end it once this frame is over.
    StartRoutine(CancelMatchNextFrame());
}

// An empty path leaves the manager as it was, apart from the stored id, and does not count as a
// refusal. A map with errors is reported before anything is built, so no half-made level appears.
void MAZManager::LoadLevel(int id) {
    _currentLevelID = id;
    std::string path = ResolveLevelPath(id);
    if (path.empty()) return;
    LevelLoadResult loaded = LoadLevelMap(path);
    if (!loaded.ok()) {
        std::string line = "MAZ: level refused: ";
        std::string shown;
        // The log line gets all the errors and the player's notice the first three. With five
        // errors, the notice shows three lines and then "(and 2 more)".
        for (size_t i = 0; i < loaded.errors.size(); ++i) {
            line += (i ? "; " : "") + loaded.errors[i];
            if (i < 3) shown += (i ? "\n" : "") + loaded.errors[i];
        }
        if (loaded.errors.size() > 3)
            shown += "\n(and " + std::to_string(loaded.errors.size() - 3) + " more)";
        ++RefusedCount();
        // The player's notice is sent before RefuseLevel schedules the cancellation, so the reason
        // is given while the match still exists.
        if (MazeMatch* m = CurrentMazeMatch()) m->LevelRefused(shown);
        RefuseLevel(line);
        return;
    }
    _levelRefused = false;
    _levelPath = path;
    const LevelMap& map = *loaded.map;
    // The level becomes a child of this manager, so the loop over the children in ResetGame
    // reaches it. The builder borrows the map by reference from `loaded`, which lives until
    // LoadLevel returns.
    _currentLevel = scene().Instantiate(
        [&map](Scene& s, GameObject* parent) { return BuildLevel(s, map, parent); }, &gameObject());
    GameObject* level = _currentLevel.Get();
    if (!level) return;
    _player = level->FindChild("Player");

    // A reload must not leave the previous stick behind.
    if (GameObject* old = _joystick.Get()) scene().Destroy(old);
    _joystick.Reset();
    if (Scene::HasTemplate(joystickTemplate))
        _joystick = scene().Instantiate(joystickTemplate, _MAZCanvas.Get());
    if (GameObject* j = _joystick.Get()) {
        if (auto* stick = j->GetComponent<FixedJoystick>()) {
            stick->Init(_player ? _player->GetComponent<PlayerComponent>() : nullptr);
            stick->isActive = true;
        }
        j->transform().SetLocalScale({10, 10, 1});
        // 500 reference pixels up from the bottom of the screen, whatever its size.
        float s = 1;
        // The canvas scale turns reference pixels into screen pixels: a scale of 0.5 puts the
        // stick at y 250 and a scale of 2 at y 1000. Without a canvas the factor stays 1.
        if (GameObject* c = _MAZCanvas.Get())
            if (auto* canvas = c->GetComponent<Canvas>()) s = canvas->scaleFactor();
        Vec3 p = j->transform().position();
        j->transform().SetPosition({p.x, 500 * s, p.z});
    }
    _isRunning = true;

    if (GameObject* hero = scene().FindWithTag(Tags::Player))
        if (auto* pc = hero->GetComponent<PlayerComponent>()) {
            pc->isActive = true;
            float r = 0;
            if (auto* sm = InterfaceOf<IMazeSkillManager>(_skillManager)) r = sm->collectRadiusSkill();
            if (GameObject* cc = pc->coinCollector.Get()) {
                // The skill adds to a base reach, and the drawn ring is 0.3 wider than the
                // collider. A skill radius of 1.5 gives a collider of 4.0 and a ring of 4.3;
                // without a skill manager they are 2.5 and 2.8.
                if (auto* circle = cc->GetComponent<CircleCollider2D>()) circle->SetRadius(r + 2.5f);
                if (auto* ring = cc->GetComponent<PlayerCollectCircleComponent>()) {
                    ring->xradius = r + 2.8f;
                    ring->yradius = r + 2.8f;
                }
            }
        }
    if (GameObject* cam = scene().FindWithTag(Tags::MatchCamera)) _matchCamera = cam->GetComponent<Camera>();
    if (GameObject* vcam = scene().FindWithTag(Tags::MAZCamera))
        if (auto* mc = vcam->GetComponent<MAZCamera>()) {
            // Room below the maze for the stick and above it for the header, so the hero is never
            // under them at the edges of the level.
            Rect b = LevelBounds(map);
            // The height grows by both margins because the lower edge has moved down by the first.
            // A level from y 0 to 200 gets bounds starting at -45 with height 295, so they end at
            // 250.
            mc->SetBounds({b.x, b.y - 45, b.w, b.h + 45 + 50});
        }
    if (auto* header = FindInterfaceWithTag<IMazeHeaderPanel>(scene(), Tags::MatchHeaderPanel)) {
        header->ResetCoinCounter();
        header->UpdatePanel(false);
    }
}

// Freezes the hero and switches off the box collider on the manager's own object. EndFight undoes
// both, so the two calls belong in pairs.
void MAZManager::StartFight() {
    if (PlayerComponent* p = Player()) {
        p->StopMove();
        p->isActive = false;
    }
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

void MAZManager::EndFight() {
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    if (PlayerComponent* p = Player()) p->isActive = true;
}

// ResetGame detaches the manager from the hub, so it has to be registered again here or the
// rebuilt level's events would not arrive. This happens even when the map is refused.
void MAZManager::ReloadGame() {
    ResetGame();
    LoadLevel(_currentLevelID);
    if (EventListener* hub = _eventListener.Get()) hub->RegisterMAZManager(this);
}

// Clears the level but keeps the level id, the path, the bank and the hub handle, which ReloadGame
// needs afterwards. It may run twice for one level, as when a death is followed by a retry, so
// each handle is checked before use.
void MAZManager::ResetGame() {
    _isRunning = false;
    // The hero that carried a block is gone: so is the button that would drop it.
    if (PlayerBlockDropComponent* drop = _playerBlockDropComponent.Get()) drop->HideButton();
    for (GameObject* child : gameObject().children())
        scene().Destroy(child);
    if (EventListener* hub = _eventListener.Get()) hub->ResetMAZManagerListener();
    if (GameObject* level = _currentLevel.Get()) scene().Destroy(level);
}

// Handles are released after their last use: the canvas is needed to find the top of the drop
// button, the hub for ResetGame and the bank for the save. The id of -1 makes OnRetryLevel ignore
// a command that still arrives.
void MAZManager::DestroyGame() {
    if (GameObject* drop = scene().FindWithTag(Tags::PlayerBlockDropButton)) {
        // The button sits on its own canvas: that canvas goes with it.
        GameObject* top = drop;
        // Climbs to the ancestor directly below the maze canvas, so the shared canvas itself
        // survives. If the button is not under that canvas, the climb ends at the root of its own
        // tree.
        while (top->parent() && top->parent() != _MAZCanvas.Get())
            top = top->parent();
        scene().Destroy(top);
    }
    ResetGame();
    _eventListener.Reset();
    if (GameObject* level = _currentLevel.Get()) scene().Destroy(level);
    _currentLevel.Reset();
    _currentLevelID = -1;
    _isRunning = false;
    // The coins of the match reach the disk as the match ends, however it ends.
    if (Bank* bank = _bank.Get()) bank->Save();
    _bank.Reset();
    _MAZCanvas.Reset();
    if (GameObject* j = _joystick.Get()) scene().Destroy(j);
    _joystick.Reset();
    _gameCamera.Reset();
    _player.Reset();
    _skillManager.Reset();
    scene().Destroy(&gameObject());
}

// The bank is saved before the match is told, so the coins do not depend on what the match does
// when its goal is reached.
void MAZManager::GameWon() {
    PreferenceStore::Global().SetInt("FirstLaunch", 1);
    if (Bank* bank = _bank.Get()) bank->Save(); // the win and its coins are on disk this frame
    Log::Info("YOU WON THE GAME");
    if (MazeMatch* m = CurrentMazeMatch()) {
        m->IncrementGoal(1, 1);
        m->UseTurns(1);
    }
}

void MAZManager::AddPlayerXP(int amount) {
    if (auto* pm = InterfaceOf<IMazePlayerManager>(_playerManager)) pm->AddXP(amount);
}

// --- event handlers ---

void MAZManager::CollectItem(CollectableComponent& coin) {
    if (Bank* bank = _bank.Get()) bank->Add(CurrencyAmount(coin.currencyType, 1));
    AddPlayerXP(1);
    if (BankDisplayComponent* d = _bankDisplayComponent.Get())
        d->CreateMovingCoinToBank_InGame(coin.transform().position(), coin.currencyType, _matchCamera.Get());
}

void MAZManager::KeyCollect(KeyType key) {
    if (PlayerComponent* p = Player()) p->AddKey(key);
}

void MAZManager::CollectOxygen(OxygenPackSize size) {
    if (PlayerComponent* p = Player())
        if (auto* o = p->gameObject().GetComponent<PlayerOxygenComponent>()) o->CollectOxygen(size);
}

void MAZManager::OxygenEmpty() {
    Log::Info("Player DIED because oxygen was empty");
}

// The pack's enum value is the amount healed: a MEDIUM pack heals 10. CollectOxygen passes the
// enum on instead and leaves the amount to the oxygen component.
void MAZManager::CollectHealth(HealthPackSize size) {
    if (PlayerComponent* p = Player()) p->Heal(static_cast<int>(size));
}

void MAZManager::SliderDamage(SliderComponent& slider) {
    if (PlayerComponent* p = Player()) p->GetDamage(slider.damage);
}

// The level is torn down before the match hears of the death, so a retry answered at once starts
// from a cleared scene. The hero passed in belongs to that level and must not be used after
// ResetGame.
void MAZManager::PlayerDeath(GameObject&) {
    Log::Info("Player died");
    ResetGame();
    if (MazeMatch* m = CurrentMazeMatch()) m->PlayerDied();
}

void MAZManager::OnRetryLevel(const RetryLevelCommand&) {
    if (_currentLevelID < 0 || _levelRefused) return;
    Log::Info("MAZ: trying the level again");
    ReloadGame();
}

// An object without a BlockComponent skips the filling check and still fills the water. The puff
// of smoke is optional; the water is filled whether or not its template exists.
void MAZManager::BlockEntersWater(GameObject& block, WaterComponent& water) {
    auto* b = block.GetComponent<BlockComponent>();
    // A block touching two waters at once fills the first only.
    if (b && b->isFilling) return;
    if (b) b->Fill();
    if (Scene::HasTemplate(poofEffect))
        if (GameObject* fx = scene().Instantiate(poofEffect, &gameObject())) {
            Vec3 p = water.transform().position();
            // Smaller z is nearer the viewer in the maze, so 0.1 less draws the effect in front of
            // the water.
            fx->transform().SetPosition({p.x, p.y, p.z - 0.1f});
        }
    water.Fill();
}

// A jump needs exactly one other portal with the source's signal. With none the object stays where
// it is, and with two or more the target is ambiguous, so the names are logged and nothing moves.
void MAZManager::PortalCall(GameObject& object, GameObject& portalSource) {
    auto* source = portalSource.GetComponent<PortalComponent>();
    if (!source) return;
    std::vector<PortalComponent*> partners;
    for (GameObject* g : scene().FindAllWithTag(Tags::Portal)) {
        auto* pc = g->GetComponent<PortalComponent>();
        if (pc && pc->signalType == source->signalType && g != &portalSource) partners.push_back(pc);
    }
    if (partners.size() > 1) {
        Log::Error("More than one portal of the same ID found. ");
        for (PortalComponent* pc : partners)
            Log::Error(pc->gameObject().name());
        Log::Error("-----------");
        return;
    }
    if (partners.empty()) return;
    PortalComponent* partner = partners.front();
    partner->ReceiveObject(object);
    Vec3 p = partner->transform().position();
    object.transform().SetPosition({p.x, p.y, 0});
    // The camera snaps for the hero alone; a block sent through a portal leaves the view as it is.
    if (object.GetComponent<PlayerComponent>())
        if (GameObject* vcam = scene().FindWithTag(Tags::MAZCamera))
            if (auto* mc = vcam->GetComponent<MAZCamera>()) mc->Snap();
}

// A receiver must match both the signal and the kind: a red OPEN_DOOR sender does not reach a red
// CLOSE_DOOR receiver. One sender may act on several receivers at once.
void MAZManager::Triggered(TriggerSendComponent& source) {
    const SignalType signal = source.signalType;
    const TriggerType kind = source.triggerType;
    std::vector<Ref<TriggerReceiveComponent>> receivers;
    for (TriggerReceiveComponent* r : scene().FindObjectsOfType<TriggerReceiveComponent>())
        if (r->isActiveAndEnabled() && r->signalType == signal && r->triggerType == kind)
            receivers.push_back(r);
    // The matches were gathered as handles first, so a receiver that is destroyed while an earlier
    // one reacts resolves to null here and is skipped.
    for (auto& ref : receivers) {
        TriggerReceiveComponent* r = ref.Get();
        if (!r) continue;
        GameObject& g = r->gameObject();
        switch (kind) {
        case TriggerType::OPEN_DOOR:
            if (auto* d = g.GetComponent<DoorComponent>()) d->SetActivated(true);
            break;
        case TriggerType::CLOSE_DOOR:
            if (auto* d = g.GetComponent<DoorComponent>()) d->SetActivated(false);
            break;
        case TriggerType::ACTIVATE_PORTAL:
            Log::Info("PORTAL: Triggered activate");
            if (auto* p = g.GetComponent<PortalComponent>()) p->SetActive(true);
            break;
        case TriggerType::DEACTIVATE_PORTAL:
            Log::Info("PORTAL: Triggered deactivate");
            if (auto* p = g.GetComponent<PortalComponent>()) p->SetActive(false);
            break;
        }
    }
}

// The hero is stopped before the win is reported, so the stick cannot carry it further while the
// match ends.
void MAZManager::ExitTrigger() {
    if (PlayerComponent* p = Player()) {
        p->isActive = false;
        p->StopMove();
    }
    GameWon();
}

// Shows the popup and nothing more: the weapon is not stored here. ArmorCollect works the same way
// with the same template.
void MAZManager::WeaponCollect(const WeaponDefinition& weapon) {
    if (!Scene::HasTemplate(itemCollectPopUp)) return;
    if (auto* popup = InterfaceOn<IMazeItemPopup>(scene().Instantiate(itemCollectPopUp, _MAZCanvas.Get())))
        popup->InitWeapon(weapon);
}

void MAZManager::ArmorCollect(const ArmorDefinition& armor) {
    if (!Scene::HasTemplate(itemCollectPopUp)) return;
    if (auto* popup = InterfaceOn<IMazeItemPopup>(scene().Instantiate(itemCollectPopUp, _MAZCanvas.Get())))
        popup->InitArmor(armor);
}

} // namespace maz
