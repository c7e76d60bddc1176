/*
 * Runs the maze header from two sources: coin counts that outside callers push in, and hero stats
 * that Update polls every frame. ResetCoinCounter sets the level's total and UpdatePanel adds to
 * the collected count and redraws, so the reset has to come first. Both sources affect visibility:
 * the hero's row needs known stats, the coin bar needs a total above zero, and the background
 * needs at least one of the two. References that may not exist yet, such as the player manager and
 * the cancel button, are looked up again when they are empty.
 */
#include "ui/MatchHeaderPanelComponent_MAZ.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAnimationHelper.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/PopupMessages.hpp"
#include "ui/PlayerStatsSource.hpp"
#include "ui/UiContext.hpp"

#include <string>

namespace maz {

namespace {

void SetText(const Ref<Text>& text, int value) {
    if (Text* t = text.Get()) t->SetText(std::to_string(value));
}

void SetActive(const Ref<GameObject>& obj, bool active) {
    if (GameObject* g = obj.Get()) g->SetActive(active);
}

} // namespace

// Puts the goal widgets into a neutral state before the first frame: both colour markers hidden,
// no goal type, zero points.
void MatchHeaderPanelComponent_MAZ::Awake() {
    SetActive(colorGoalReached, false);
    SetActive(colorGoalNotReached, false);
    if (Text* t = goalType.Get()) t->SetText("");
    if (Text* t = currentPoints.Get()) t->SetText("0");
}

void MatchHeaderPanelComponent_MAZ::PlaceCoinBar(bool heroRowShown) {
    GameObject* coins = CompleteCoinBar.Get();
    if (!coins) return;
    RectTransform& rect = RectOf(*coins);
    const float y = heroRowShown ? _coinBarHomeY : 0.0f; // 0: the header's vertical centre
    // Update calls this every frame, so the position is written only when it differs.
    if (rect.anchoredPosition().y != y) rect.SetAnchoredPositionY(y);
}

void MatchHeaderPanelComponent_MAZ::Start() {
    _MAZCanvas = scene().FindWithTag(Tags::MAZCanvas);
    // The template position has to be saved before Update first calls PlaceCoinBar, which may move
    // the bar to 0 and would otherwise lose it.
    if (GameObject* coins = CompleteCoinBar.Get()) _coinBarHomeY = RectOf(*coins).anchoredPosition().y;
    _playerManager = scene().FindWithTag(Tags::PlayerManager);
    _buttonCancel = gameObject().FindChild("ButtonCancel");
    if (GameObject* cancel = _buttonCancel.Get())
        if (auto* button = cancel->GetComponent<Button>()) {
            Ref<MatchHeaderPanelComponent_MAZ> self(this);
            Ref<GameObject> target(cancel);
            button->onClick.AddListener([self, target] {
                if (!self || !target || Tween::IsTweening(target.Get())) return;
                UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(target.Get()), [self] {
                    if (!self) return;
                    if (UiContext* ctx = UiContext::Of(self->scene()); ctx && ctx->commandBus)
                        ctx->commandBus->Dispatch(ShowMatchCancelPopupCommand());
                });
            });
        }
    RegisterWithHub();
    SetActive(XPBarEnd, false);
    UpdatePanel();
}

void MatchHeaderPanelComponent_MAZ::RegisterWithHub() {
    if (GameObject* hub = scene().FindWithTag(Tags::EventListener))
        if (auto* listener = hub->GetInterface<IHeaderPanelRegistry>())
            listener->RegisterMatchHeaderPanel(this);
}

void MatchHeaderPanelComponent_MAZ::ResetCoinCounter() {
    RegisterWithHub(); // the hub may have come after the header's first frame
    // The collected count restarts together with the total; keeping the old one would start the
    // new level with a partly filled bar.
    currentCoins = 0;
    maxCoinNumber = static_cast<int>(scene().FindAllWithTag(Tags::Coin).size());
    if (maxCoinNumber == 0) {
        SetActive(CompleteCoinBar, false);
        return;
    }
    SetActive(CompleteCoinBar, true);
    if (CoinsAmount) {
        SetText(CoinsAmount, currentCoins);
        SetText(MaxCoinAmount, maxCoinNumber);
    }
}

void MatchHeaderPanelComponent_MAZ::UpdatePanel(bool coinCollected) {
    // A caller can reach this before Start has found the button.
    if (!_buttonCancel) _buttonCancel = gameObject().FindChild("ButtonCancel");
    // Leaving here for a level without coins also keeps the bar's scale below from dividing by
    // zero.
    if (maxCoinNumber == 0) {
        SetActive(CompleteCoinBar, false);
        SetActive(_buttonCancel, false);
        return;
    }
    SetActive(_buttonCancel, true);
    SetActive(CompleteCoinBar, true);
    // Only a real pickup raises the count, so a plain redraw can be repeated freely. With 3 of 12
    // coins the bar is scaled to 0.25 of its width, and the end cap appears at exactly 12 of 12.
    if (coinCollected) currentCoins += 1;
    if (GameObject* bar = CoinBar.Get())
        bar->transform().SetLocalScale(
            {static_cast<float>(currentCoins) / static_cast<float>(maxCoinNumber), 1, 1});
    SetActive(CoinBarEnd, currentCoins == maxCoinNumber);
    SetText(CoinsAmount, currentCoins);
    SetText(MaxCoinAmount, maxCoinNumber);
}

void MatchHeaderPanelComponent_MAZ::Update() {
    if (!_playerManager) _playerManager = scene().FindWithTag(Tags::PlayerManager); // the maze may come later
    GameObject* manager = _playerManager.Get();
    const PlayerStatsSource* source = InterfaceOn<PlayerStatsSource>(manager);
    PlayerStats stats;
    // The stats count as known only if a source exists and reports success; otherwise the default
    // values in stats are not displayed.
    const bool known = source && source->GetPlayerStats(stats);
    // Without a character (no player manager yet) the hero's row would only show zeros: hide it.
    if (Text* levelText = level.Get())
        if (GameObject* row = levelText->gameObject().parent(); row && row->activeSelf() != known)
            row->SetActive(known);
    PlaceCoinBar(known);
    // Nothing to show at all (no level's coins, no character): no empty bar either.
    if (GameObject* background = gameObject().FindChild("Background");
        background && background->activeSelf() != (known || maxCoinNumber > 0))
        background->SetActive(known || maxCoinNumber > 0);
    // The XP and level widgets keep their last values while no character is known; their row is
    // already hidden by then.
    if (!known) return;
    SetText(XPAmount, stats.xp);
    SetText(MaxXPAmount, stats.xpNextLevel);
    SetText(MaxHealthAmount, stats.maxHealth);
    SetText(level, stats.level);
    // A zero maximum shows a full bar; XP past the threshold (the last defined level) stays full.
    const float f = BarFraction(static_cast<float>(stats.xp), static_cast<float>(stats.xpNextLevel));
    if (GameObject* bar = XPBar.Get()) bar->transform().SetLocalScale({f, 1, 1});
    SetActive(XPBarEnd, f >= 1.0f);
}

} // namespace maz
