#pragma once
// The maze manager of one match (tag "MAZManager"): builds the level, wires the hero, the
// joystick, the collect radius and the header, and answers every maze event the hub forwards.
// It lives until the match is finished or cancelled (DestroyGame).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "framework/messaging/Subscription.hpp"
#include "maze/MazeTypes.hpp"

#include <string>
#include <vector>

namespace maz {

class Bank;
class BankDisplayComponent;
class Camera;
class Canvas;
class CollectableComponent;
class Component;
class EventListener;
class GameObject;
class PlayerBlockDropComponent;
class PlayerComponent;
class SliderComponent;
class TriggerSendComponent;
class WaterComponent;
class WeaponDefinition;
struct RetryLevelCommand;
class ArmorDefinition;

class MAZManager : public Component {
    MAZ_COMPONENT(MAZManager, Component)
public:
    // Designer values.
    std::string joystickTemplate = "Maze/Joystick";
    std::vector<std::string> levelList; // map files; index = world-map level - 1
    std::string poofEffect = "Maze/Poof";
    std::string itemCollectPopUp = "ItemCollectPopUp";
    std::string dropBlockCanvasTemplate = "Maze/DropBlockCanvas";

    // Run time.
    Ref<EventListener> _eventListener;
    Ref<GameObject> _currentLevel;
    int _currentLevelID = 0;
    bool _isRunning = false;
    Ref<Bank> _bank;
    Ref<GameObject> _MAZCanvas;
    Ref<GameObject> _joystick;
    Ref<Camera> _gameCamera;
    Ref<GameObject> _player;
    Ref<Component> _skillManager;
    Ref<BankDisplayComponent> _bankDisplayComponent;
    Ref<Camera> _matchCamera;
    Ref<Component> _playerManager;
    Ref<PlayerBlockDropComponent> _playerBlockDropComponent;
    bool isFighting = false;

    // The shipped levels: assets/MAZ/Levels/level_01.tmj, level_02.tmj, ... as far as they go
    // without a gap (adding a level is adding its file).
    static std::vector<std::string> ShippedLevels();
    // The map property "hint" of world-map level `level` (1-based): what the level brings, for its
    // play popup; "" when it has none or the level does not exist.
    static std::string LevelHint(int level);
    // A map that replaces the level of the next match (the program's --level FILE); "" clears it.
    static void SetNextLevelOverride(const std::string& path);
    static const std::string& NextLevelOverride();
    // How many maps this run refused to load (a scripted run that met one fails).
    static int LevelsRefused();
    // The manager of the running match (tag "MAZManager"), or nullptr.
    static MAZManager* Find(const Scene& scene);

    void Init(EventListener* eventListener, Bank* bank, Component* skillManager, GameObject* canvas);
    void LoadLevel(int id);
    const std::vector<KeyType>* GetPlayerKeys() const; // null without a hero
    PlayerComponent* Player() const;
    const std::string& levelPath() const { return _levelPath; }
    bool levelRefused() const { return _levelRefused; }

    void StartFight();
    void EndFight();
    void ReloadGame();
    void ResetGame();
    void DestroyGame();
    void GameWon();
    void AddPlayerXP(int amount);

    // Event handlers (called by the hub).
    void CollectItem(CollectableComponent& coin);
    void KeyCollect(KeyType key);
    void CollectOxygen(OxygenPackSize size);
    void OxygenEmpty();
    void CollectHealth(HealthPackSize size);
    void SliderDamage(SliderComponent& slider);
    void PlayerDeath(GameObject& player);
    void BlockEntersWater(GameObject& block, WaterComponent& water);
    void PortalCall(GameObject& object, GameObject& portalSource);
    void Triggered(TriggerSendComponent& source);
    void ExitTrigger();
    void WeaponCollect(const WeaponDefinition& weapon);
    void ArmorCollect(const ArmorDefinition& armor);

private:
    std::string ResolveLevelPath(int id);
    void RefuseLevel(const std::string& line);
    void OnRetryLevel(const RetryLevelCommand& cmd); // the death popup's "Try again"

    std::string _levelPath;
    bool _levelRefused = false;
    Subscription _retry;
};

} // namespace maz
