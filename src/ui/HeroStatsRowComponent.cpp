/*
 * Polls the player manager every frame and copies its stats into the row's texts and XP bar. When
 * no manager or no stats are found, the content object is switched off and the texts keep their
 * last values.
 */
#include "ui/HeroStatsRowComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "ui/PlayerStatsSource.hpp"

#include <string>

namespace maz {

namespace {
// Compares first, so a value that stays the same from frame to frame does not set the text again.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get(); t && t->text() != value) t->SetText(value);
}
} // namespace

void HeroStatsRowComponent::Update() {
    if (!_playerManager) _playerManager = scene().FindWithTag(Tags::PlayerManager);
    const PlayerStatsSource* source = InterfaceOn<PlayerStatsSource>(_playerManager.Get());
    PlayerStats stats;
    const bool known = source && source->GetPlayerStats(stats);
    if (GameObject* c = content.Get(); c && c->activeSelf() != known) c->SetActive(known);
    if (!known) return;
    SetText(level, std::to_string(stats.level));
    SetText(xp, std::to_string(stats.xp) + "/" + std::to_string(stats.xpNextLevel));
    SetText(maxHealth, std::to_string(stats.maxHealth));
    const float f = BarFraction(static_cast<float>(stats.xp), static_cast<float>(stats.xpNextLevel));
    if (GameObject* bar = xpFill.Get()) bar->transform().SetLocalScale({f, 1, 1});
    // The end piece shows only with a full bar, so it is off at a fraction of 0.99.
    if (GameObject* end = xpFillEnd.Get(); end && end->activeSelf() != (f >= 1.0f)) end->SetActive(f >= 1.0f);
}

} // namespace maz
