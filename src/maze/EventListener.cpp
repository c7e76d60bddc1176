/*
 * Relays class-wide maze events to whichever managers and panels are registered at the moment.
 * Each Register method stores its target, and those that listen first drop their old group of
 * subscriptions and then add a new one. Handlers look the target up when an event arrives and do
 * nothing if it is gone or lacks the expected interface. The group an event belongs to decides
 * when it is heard, not who receives it: several events subscribed for one manager are forwarded
 * to another.
 */
#include "maze/EventListener.hpp"

#include "engine/core/GameObject.hpp"
#include "maze/HubNotifications.hpp"
#include "maze/HubTargets.hpp"
#include "maze/MAZManager.hpp"
#include "maze/pieces/CollectableComponent.hpp"
#include "maze/pieces/ExitComponent.hpp"
#include "maze/pieces/HealthPackComponent.hpp"
#include "maze/pieces/KeyComponent.hpp"
#include "maze/pieces/OxygenComponent.hpp"
#include "maze/pieces/PortalComponent.hpp"
#include "maze/pieces/SliderComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"
#include "maze/pieces/WaterComponent.hpp"
#include "maze/player/PlayerComponent.hpp"
#include "maze/player/PlayerOxygenComponent.hpp"

namespace maz {

// Subscribes one member function and stores its undo step in the given group. The event's list is
// shared by the whole class and does not belong to this hub, so the callback holds a Ref instead
// of a bare this and does nothing once Get returns null.
template <class... Args, class F>
void EventListener::Listen(std::vector<Sub>& into, ClassEvent<Args...>& event, F&& f) {
    Ref<EventListener> self(this);
    int id = event.Add([self, f = std::forward<F>(f)](Args... args) {
        if (EventListener* hub = self.Get()) (hub->*f)(args...);
    });
    // The undo step keeps the event's address and the id, so the event must outlive the
    // subscription. Removing an id that is already gone is harmless.
    ClassEvent<Args...>* ev = &event;
    into.push_back({[ev, id] { ev->Remove(id); }});
}

void EventListener::Drop(std::vector<Sub>& subs) {
    // Safe to run from inside a handler: Raise walks a snapshot and skips entries removed
    // meanwhile, so a dropped handler is not called later in the same round.
    for (auto& s : subs)
        s.remove();
    subs.clear();
}

void EventListener::OnDestroy() {
    // Every group is listed here. A new group must be added too, or its callbacks would stay in
    // the shared event lists after the hub is gone.
    for (auto* subs :
         {&_mazeSubs, &_fightSubs, &_tutorialSubs, &_skillManagerSubs, &_skillDisplaySubs, &_mergeSubs})
        Drop(*subs);
}

// --- registration ---

void EventListener::RegisterMAZManager(MAZManager* manager) {
    // The subscriptions are bound to the hub, not to the manager, so the handlers reach the new
    // manager from the next event on.
    _MAZManager = manager;
    Drop(_mazeSubs); // never twice
    Listen(_mazeSubs, WaterComponent::OnBlockEnter(), &EventListener::WaterComponentBlockEnter);
    Listen(_mazeSubs, PortalComponent::OnObjectEnter(), &EventListener::PortalCall);
    Listen(_mazeSubs, TriggerSendComponent::OnTriggered(), &EventListener::Triggered);
    Listen(_mazeSubs, ExitComponent::OnExitTrigger(), &EventListener::ExitTrigger);
    // A speed run exit shares the handler of the normal exit, so the manager cannot tell the two
    // apart.
    Listen(_mazeSubs, HubNotifications::SpeedRunExit(), &EventListener::ExitTrigger);
    Listen(_mazeSubs, KeyComponent::OnCollect(), &EventListener::KeyCollect);
    Listen(_mazeSubs, OxygenComponent::OnCollect(), &EventListener::CollectOxygen);
    Listen(_mazeSubs, PlayerOxygenComponent::OnOxygenEmpty(), &EventListener::OxygenEmpty);
    Listen(_mazeSubs, PlayerComponent::OnDeath(), &EventListener::PlayerDeath);
    Listen(_mazeSubs, SliderComponent::OnSliderDamage(), &EventListener::SliderDamage);
    Listen(_mazeSubs, HealthPackComponent::OnCollect(), &EventListener::CollectHealth);
    // Coin, weapon and armor events also serve the header panel, the daily missions and the player
    // manager, so those hear nothing until a maze manager is registered.
    Listen(_mazeSubs, CollectableComponent::OnCollect(), &EventListener::CollectItem);
    Listen(_mazeSubs, HubNotifications::WeaponCollect(), &EventListener::WeaponCollect);
    Listen(_mazeSubs, HubNotifications::ArmorCollect(), &EventListener::ArmorCollect);
}

void EventListener::ResetMAZManagerListener() {
    // Only the subscriptions go; the stored manager stays. Coin pickups stop reaching the header
    // panel and the daily missions as well.
    Drop(_mazeSubs);
}

void EventListener::RegisterFightManager(Component* fightManager) {
    _fightManager = fightManager;
    Drop(_fightSubs);
    Listen(_fightSubs, HubNotifications::EnemyStartFight(), &EventListener::StartFight);
    // Enemy deaths go to the daily missions, not to the fight manager, but are heard only once a
    // fight manager has registered.
    Listen(_fightSubs, HubNotifications::EnemyDeath(), &EventListener::OnEnemyDeath);
}

void EventListener::RegisterDungeonManager(Component* dungeonManager) {
    // Just a stored target: this registration adds no subscription, so there is no group to drop.
    _dungeonManager = dungeonManager;
}

void EventListener::RegisterDailyMissionManager(Component* dailyMissionManager) {
    // Receives coins, kills, skill upgrades and merges through events that the other registrations
    // subscribe.
    _dailyMissionManager = dailyMissionManager;
}

void EventListener::RegisterPlayerManager(Component* playerManager) {
    _playerManager = playerManager;
}

void EventListener::RegisterMatchHeaderPanel(Component* headerPanel) {
    _matchHeaderPanel = headerPanel;
}

void EventListener::RegisterTutorial(Component* tutorial) {
    _tutorial = tutorial;
    // At most one subscription, to the latest tutorial: a reload or the next teaching level does not
    // stack another handler (each signal would otherwise reach the tutorial once per level started).
    Drop(_tutorialSubs);
    Listen(_tutorialSubs, HubNotifications::TutorialEnter(), &EventListener::TutorialEvent_Enter);
}

void EventListener::RegisterSkillManager(Component* skillManager) {
    _skillManager = skillManager;
    Drop(_skillManagerSubs);
    // Goes to the skill display, while the next one goes to the daily missions; neither reaches
    // the skill manager registered here.
    Listen(_skillManagerSubs, HubNotifications::SkillDisplayUpdate(), &EventListener::SkillDisplayUpdate);
    Listen(_skillManagerSubs, HubNotifications::SkillUpgradeEvent(), &EventListener::OnSkillUpgradeEvent);
}

void EventListener::RegisterSkillDisplay(Component* skillDisplay) {
    _skillDisplay = skillDisplay;
    Drop(_skillDisplaySubs);
    // The opposite direction: subscribed for the display, delivered to the skill manager.
    Listen(_skillDisplaySubs, HubNotifications::SkillUpgrade(), &EventListener::OnSkillUpgrade);
}

void EventListener::RemoveSkillDisplay() {
    // Clears the target and its subscription together, so upgrades from then on are not passed to
    // the skill manager until a display registers again.
    _skillDisplay.Reset();
    Drop(_skillDisplaySubs);
}

void EventListener::ResetSkillManager() {
    _skillManager.Reset();
    Drop(_skillDisplaySubs);
}

void EventListener::RegisterMergeManager(Component* mergeManager) {
    _mergeManager = mergeManager;
    Drop(_mergeSubs);
    Listen(_mergeSubs, HubNotifications::MergeStoneDrop(), &EventListener::DropMergeStone);
    // Merges are counted by the daily missions; the merge manager itself receives only the stone
    // drops.
    Listen(_mergeSubs, HubNotifications::Merge(), &EventListener::OnMerge);
}

void EventListener::ResetMergeManager() {
    _mergeManager.Reset();
    Drop(_mergeSubs);
}

// --- forwarding ---

#define MAZ_TO_MANAGER(call)                                                                                 \
    if (MAZManager* m = _MAZManager.Get()) m->call

// The macro looks the manager up anew for each event. Without one the call is skipped and its
// arguments are not evaluated.
void EventListener::WaterComponentBlockEnter(GameObject& block, WaterComponent& water) {
    MAZ_TO_MANAGER(BlockEntersWater(block, water));
}
void EventListener::PortalCall(GameObject& object, GameObject& portal) {
    MAZ_TO_MANAGER(PortalCall(object, portal));
}
void EventListener::Triggered(TriggerSendComponent& source) {
    MAZ_TO_MANAGER(Triggered(source));
}
void EventListener::ExitTrigger() {
    MAZ_TO_MANAGER(ExitTrigger());
}
void EventListener::KeyCollect(KeyType key) {
    MAZ_TO_MANAGER(KeyCollect(key));
}
void EventListener::CollectOxygen(OxygenPackSize size) {
    MAZ_TO_MANAGER(CollectOxygen(size));
}
void EventListener::OxygenEmpty() {
    MAZ_TO_MANAGER(OxygenEmpty());
}
void EventListener::PlayerDeath(GameObject& player) {
    MAZ_TO_MANAGER(PlayerDeath(player));
}
void EventListener::SliderDamage(SliderComponent& slider) {
    MAZ_TO_MANAGER(SliderDamage(slider));
}
void EventListener::CollectHealth(HealthPackSize size) {
    MAZ_TO_MANAGER(CollectHealth(size));
}
#undef MAZ_TO_MANAGER

void EventListener::CollectItem(CollectableComponent& coin) {
    // Handling the coin may destroy this hub, so a Ref is taken first and tested before any member
    // is read again.
    Ref<EventListener> self(this);
    if (MAZManager* m = _MAZManager.Get()) m->CollectItem(coin);
    if (!self) return;
    // Runs after the manager has handled the coin, so the panel is refreshed with that change
    // already made.
    if (auto* header = InterfaceOf<IMazeHeaderPanel>(_matchHeaderPanel)) header->UpdatePanel(true);
    if (auto* missions = InterfaceOf<IMazeDailyMissions>(_dailyMissionManager)) missions->CoinCollected();
}

void EventListener::WeaponCollect(const WeaponDefinition& weapon) {
    // The maze manager hears of the weapon before the player manager does. Each is looked up on
    // its own, so one missing does not keep the other from being told.
    if (MAZManager* m = _MAZManager.Get()) m->WeaponCollect(weapon);
    if (auto* pm = InterfaceOf<IMazePlayerManager>(_playerManager)) pm->WeaponCollect(weapon);
}

void EventListener::ArmorCollect(const ArmorDefinition& armor) {
    if (MAZManager* m = _MAZManager.Get()) m->ArmorCollect(armor);
    if (auto* pm = InterfaceOf<IMazePlayerManager>(_playerManager)) pm->ArmorCollect(armor);
}

void EventListener::StartFight(GameObject& enemy) {
    if (auto* fm = InterfaceOf<IMazeFightManager>(_fightManager)) fm->StartFight(enemy);
}

void EventListener::OnEnemyDeath() {
    if (auto* missions = InterfaceOf<IMazeDailyMissions>(_dailyMissionManager)) missions->EnemyKilled();
}

void EventListener::TutorialEvent_Enter(int signalId) {
    // The signal id is passed through unchanged; its meaning is left to the tutorial.
    if (auto* t = InterfaceOf<IMazeTutorial>(_tutorial)) t->ReceiveSignal(signalId);
}

void EventListener::SkillDisplayUpdate() {
    if (auto* d = InterfaceOf<IMazeSkillDisplay>(_skillDisplay)) d->UpdateDisplay();
}

void EventListener::OnSkillUpgradeEvent() {
    if (auto* missions = InterfaceOf<IMazeDailyMissions>(_dailyMissionManager)) missions->Skill();
}

void EventListener::OnSkillUpgrade(int skillType) {
    // Needs both sides: a registered display for the subscription and a skill manager to receive
    // the skill type.
    if (auto* sm = InterfaceOf<IMazeSkillManager>(_skillManager)) sm->OnSkillUpgrade(skillType);
}

void EventListener::DropMergeStone(GameObject& stone) {
    if (auto* mm = InterfaceOf<IMazeMergeManager>(_mergeManager)) mm->DropMergeStone(stone);
}

void EventListener::OnMerge() {
    if (auto* missions = InterfaceOf<IMazeDailyMissions>(_dailyMissionManager)) missions->MergeCoins();
}

} // namespace maz
