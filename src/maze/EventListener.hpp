#pragma once
// The event hub (tag "EventListener"): the one listener of the maze pieces' class-wide
// notifications, turning each into a call on the manager in charge. Managers register themselves;
// a forward to an optional target that is not registered is skipped.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"
#include "ui/MazeUiTargets.hpp"

#include <vector>

namespace maz {

class ArmorDefinition;
class CollectableComponent;
class GameObject;
class MAZManager;
class SliderComponent;
class TriggerSendComponent;
class WaterComponent;
class WeaponDefinition;

class EventListener : public Component, public IHeaderPanelRegistry {
    MAZ_COMPONENT(EventListener, Component)
public:
    Ref<MAZManager> _MAZManager;
    // Optional targets: components that derive from their interface in maze/HubTargets.hpp.
    Ref<Component> _mergeManager;
    Ref<Component> _skillDisplay;
    Ref<Component> _skillManager;
    Ref<Component> _playerManager;
    Ref<Component> _fightManager;
    Ref<Component> _dungeonManager;
    Ref<Component> _dailyMissionManager;
    Ref<Component> _tutorial;
    Ref<Component> _matchHeaderPanel;

    // Registration.
    void RegisterMAZManager(MAZManager* manager); // subscribes the fourteen maze events
    void ResetMAZManagerListener();               // unsubscribes them; the manager stays stored
    bool mazeEventsSubscribed() const { return !_mazeSubs.empty(); }
    void RegisterFightManager(Component* fightManager);
    void RegisterDungeonManager(Component* dungeonManager);
    void RegisterDailyMissionManager(Component* dailyMissionManager);
    void RegisterPlayerManager(Component* playerManager);
    void RegisterMatchHeaderPanel(Component* headerPanel) override;
    void RegisterTutorial(Component* tutorial);
    void RegisterSkillManager(Component* skillManager);
    void RegisterSkillDisplay(Component* skillDisplay);
    void RemoveSkillDisplay();
    void ResetSkillManager();
    void RegisterMergeManager(Component* mergeManager);
    void ResetMergeManager();

    // Handlers.
    void WaterComponentBlockEnter(GameObject& block, WaterComponent& water);
    void PortalCall(GameObject& object, GameObject& portal);
    void Triggered(TriggerSendComponent& source);
    void ExitTrigger();
    void KeyCollect(KeyType key);
    void CollectOxygen(OxygenPackSize size);
    void OxygenEmpty();
    void PlayerDeath(GameObject& player);
    void SliderDamage(SliderComponent& slider);
    void CollectHealth(HealthPackSize size);
    void CollectItem(CollectableComponent& coin);
    void WeaponCollect(const WeaponDefinition& weapon);
    void ArmorCollect(const ArmorDefinition& armor);
    void StartFight(GameObject& enemy);
    void OnEnemyDeath();
    void TutorialEvent_Enter(int signalId);
    void SkillDisplayUpdate();
    void OnSkillUpgradeEvent();
    void OnSkillUpgrade(int skillType);
    void DropMergeStone(GameObject& stone);
    void OnMerge();
    void PlayerLevelUp() {}

    void OnDestroy() override;

private:
    // A subscription kept as (event, id) so it can be removed whatever its arguments.
    struct Sub {
        std::function<void()> remove;
    };
    template <class... Args, class F>
    void Listen(std::vector<Sub>& into, ClassEvent<Args...>& event, F&& f);
    static void Drop(std::vector<Sub>& subs);

    std::vector<Sub> _mazeSubs;
    std::vector<Sub> _fightSubs;
    std::vector<Sub> _tutorialSubs;
    std::vector<Sub> _skillManagerSubs;
    std::vector<Sub> _skillDisplaySubs;
    std::vector<Sub> _mergeSubs;
};

} // namespace maz
