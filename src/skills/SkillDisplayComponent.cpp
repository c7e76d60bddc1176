/*
 * Fills the skill menu and links its bars to the skill manager. Awake looks up the player manager,
 * which Init then needs for the hero's figures, while Init also hands each bar its manager, its
 * type and a way back to this menu. A press on a bar comes back through OnUpgrade and leaves as a
 * notification, so the menu itself neither checks nor takes payment. UpdateDisplay redraws the
 * bars and the XP bar from current data.
 */
#include "skills/SkillDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"
#include "skills/SkillBarComponent.hpp"
#include "skills/SkillManager.hpp"
#include "ui/PlayerStatsSource.hpp"

namespace maz {

namespace {

// Null when the object is not set or carries no bar, so callers can skip that skill.
SkillBarComponent* BarOf(const Ref<GameObject>& obj) {
    GameObject* g = obj.Get();
    return g ? g->GetComponent<SkillBarComponent>() : nullptr;
}

void Write(const Ref<Text>& text, const std::string& s) {
    if (Text* t = text.Get()) t->SetText(s);
}

// Player figures come from the player manager; "-" while there is no character.
const char* kUnknown = "-";

} // namespace

void SkillDisplayComponent::Awake() {
    _playerManager = scene().FindWithTag(Tags::PlayerManager);
}

void SkillDisplayComponent::Init(IMazeSkillManager& skillManager) {
    // The bars need the concrete manager, for its Skill objects and CanBuy. With another
    // implementation they stay unbound, but the player's figures below are still written.
    if (auto* manager = dynamic_cast<SkillManager*>(&skillManager)) {
        const std::pair<Ref<GameObject>*, SkillType> bars[] = {
            {&speedDisplay, SkillType::SPEED},
            {&collectRadiusDisplay, SkillType::COLLECTRADIUS},
            {&dropMultiDisplay, SkillType::DROP_MULTIPLIER},
            {&mergeLuckDisplay, SkillType::MERGELUCK},
        };
        for (auto& [obj, type] : bars)
            if (SkillBarComponent* bar = BarOf(*obj)) {
                // The bar's OnUpgrade goes through this reference; without it a press would do
                // nothing.
                bar->skillDisplay = this;
                bar->Init(*manager, type);
            }
    }
    WritePlayer();
    ScaleXPBar();
}

// Called from Init only; UpdateDisplay rescales the XP bar but does not rewrite these texts.
void SkillDisplayComponent::WritePlayer() {
    PlayerStats stats;
    const PlayerStatsSource* source =
        _playerManager ? _playerManager->GetInterface<PlayerStatsSource>() : nullptr;
    // The stats count only when the call returns true; otherwise every figure shows the
    // placeholder rather than a default number.
    if (source && source->GetPlayerStats(stats)) {
        Write(playerLevel, "Level " + std::to_string(stats.level));
        Write(XP, std::to_string(stats.xp));
        Write(MaxXP, std::to_string(stats.xpNextLevel));
        Write(health, std::to_string(stats.maxHealth));
        Write(damage, std::to_string(stats.damage));
        Write(armor, std::to_string(stats.totalArmor));
    } else {
        Write(playerLevel, "Level -");
        for (const Ref<Text>* t : {&XP, &MaxXP, &health, &damage, &armor})
            Write(*t, kUnknown);
    }
}

void SkillDisplayComponent::ScaleXPBar() {
    GameObject* bar = XPBar.Get();
    if (!bar) return;
    PlayerStats stats;
    const PlayerStatsSource* source =
        _playerManager ? _playerManager->GetInterface<PlayerStatsSource>() : nullptr;
    // No character: an empty bar. A level without a next-level XP is full (nothing more to gather).
    float f = 0;
    if (source && source->GetPlayerStats(stats))
        f = BarFraction(static_cast<float>(stats.xp), static_cast<float>(stats.xpNextLevel));
    // Only the width follows the fraction: 0.5 gives 0.5 x 0.83 = 0.415, while the height stays
    // 1.4.
    bar->transform().SetLocalScale({f * kXPBarWidth, kXPBarHeight, 1});
}

void SkillDisplayComponent::UpdateDisplay() {
    for (const Ref<GameObject>* obj :
         {&speedDisplay, &collectRadiusDisplay, &dropMultiDisplay, &mergeLuckDisplay})
        if (SkillBarComponent* bar = BarOf(*obj)) bar->UpdateDisplay();
    ScaleXPBar();
}

void SkillDisplayComponent::OnUpgrade(SkillType type) {
    // Sent as a plain int, the form SkillManager::OnSkillUpgrade takes and casts back to a
    // SkillType.
    HubNotifications::SkillUpgrade().Raise(static_cast<int>(type));
}

void SkillDisplayComponent::Destroy() {
    // Removes the whole menu object, not just this component.
    scene().Destroy(&gameObject());
}

} // namespace maz
