#pragma once
// The maze level host (tag "MAZGameManager"), long-lived: when created it builds the event hub, the
// bank and its display, the skill manager, and finds the fight, dungeon and daily-mission managers.
// It switches the lower menu between world map, merge board, skill menu and dungeon, and makes one
// maze manager per match. The bank's row of slots shows where the bank is used: in a match and in
// the merge, skill and dungeon views, not over the world map or the other screens.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MenuStatus.hpp"
#include "ui/MenuNavigationHost.hpp"

#include <string>

namespace maz {

class Bank;
class BankDisplayComponent;
class EventListener;
class GameObject;
class MAZManager;
class SpriteRenderer;

class MAZGameComponent : public Component, public MenuNavigationHost {
    MAZ_COMPONENT(MAZGameComponent, Component)
public:
    // Designer values (template names).
    std::string MAZManagerTemplate = "Maze/MAZManager";
    std::string mergeManagerTemplate = "MergeManager";
    std::string skillManagerTemplate = "SkillManager";
    std::string eventListenerTemplate = "Maze/EventListener";
    std::string bankTemplate = "Bank/Bank";
    Ref<GameObject> MAZCanvas;
    std::string bankDisplayTemplate = "Bank/BankDisplay";
    std::string skillDisplayTemplate = "SkillDisplay";
    Ref<SpriteRenderer> background;

    // Run time.
    Ref<MAZManager> _MAZManager;
    Ref<Component> _mergeManager;
    Ref<Component> _skillManager;
    Ref<EventListener> _eventListener;
    Ref<Bank> _bank;
    Ref<BankDisplayComponent> _bankDisplay;
    Ref<GameObject> _missionButton; // found by its tag while shown
    Ref<Component> _skillDisplay;
    Ref<Component> _fightManager;
    Ref<Component> _dungeonManager;
    Ref<Component> _dailyMissionManager;
    Ref<GameObject> _worldMapCamera;
    MenuStatus _menuStatus = MenuStatus::WORLDMAP;
    Ref<GameObject> _gameManager;
    Ref<GameObject> _headerPanel; // the maze header (tag "MatchHeaderPanel"), once seen

    // The host of the scene (tag "MAZGameManager"), or nullptr.
    static MAZGameComponent* Find(const Scene& scene);

    // level: the match's level number - 1 (-1 without match data).
    MAZManager* LoadLevel(int level);
    void LateUpdate() override;
    // Whether the bank's row belongs on screen now.
    bool BankRowWanted() const;
    void EndMatch();
    void StartMerge() override;
    void OpenWorldMap() override;
    void OpenDungeon() override;
    void OpenSkillMenu() override;

    void Awake() override;

private:
    void FindWorldMapCamera();
    GameObject* HeaderPanel();
    void ShowHeaderPanel(bool show);
    void CloseViews(bool merge, bool skill, bool dungeon);
    void HeaderFirst(bool show);
    void ShowBackground(bool on);
    void ShowWorldMapCamera(bool on);
};

} // namespace maz
