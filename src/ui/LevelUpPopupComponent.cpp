/*
 * Plays the panel's entry animation and pays a fixed reward when the button is clicked. The button
 * is wired before the panel is looked up, so the reward can be collected even if no panel is
 * found.
 */
#include "ui/LevelUpPopupComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "game/PopupMessages.hpp"

namespace maz {

void LevelUpPopupComponent::Start() {
    Ref<LevelUpPopupComponent> self(this);
    if (auto* button = gameObject().GetComponentInChildren<Button>(true))
        WireButton(button, ButtonFeedback::AtOnce, ButtonRole::Final,
                   [self] { return self && self->OnClick(); });
    GameObject* panel = gameObject().FindChild("Panel");
    if (!panel) panel = gameObject().FindDotted("Background.Panel"); // the window inside the slide rect
    if (!panel) return;
    // Height and scale must be read before the scale is set to zero, because the tweens return to
    // them: a panel at height 300 rises to 400 and ends at 300 again.
    const float y = panel->transform().position().y;
    const Vec3 size = panel->transform().localScale();
    panel->transform().SetLocalScale({0, 0, 0});
    Tween::Sequence(panel)
        .AppendInterval(1)
        .Append(Tween::Scale(panel, size, 1).SetEase(Ease::InBounce))
        .Append(Tween::MoveY(panel, y + 100, 1).SetEase(Ease::InBounce))
        .Append(Tween::MoveY(panel, y, 1).SetEase(Ease::InBounce));
}

bool LevelUpPopupComponent::OnClick() {
    SendCommand(CreditCurrencyCommand(RewardCurrencyId, RewardAmount));
    SendCommand(CollectRewardCommand());
    return true;
}

} // namespace maz
