/*
 * Offers the login reward on one panel and the doubled reward on a second one that appears after a
 * rewarded video. Start fills both panels from the login bonus service, wires the buttons and
 * subscribes to the video event. That event swaps the panels, and either collect button then sends
 * its own command, hides the popup and starts the icon effect.
 */
#include "ui/LoginBonusPopupComponent.hpp"

#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyDefinition.hpp"
#include "framework/messaging/EventBus.hpp"
#include "game/EffectMessages.hpp"
#include "game/GameDefinitions.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/LoginBonusService.hpp"

#include <string>

namespace maz {

void LoginBonusPopupComponent::Start() {
    panelShowVideo = FindObject("Background.PanelShowVideo");
    panelCollectVideo = FindObject("Background.PanelCollectVideo");
    buttonShowVideo = Find<Button>("Background.PanelShowVideo.ButtonShowVideo");
    buttonCollect = Find<Button>("Background.PanelShowVideo.ButtonCollect");
    buttonCollectVideo = Find<Button>("Background.PanelCollectVideo.ButtonCollectVideo");

    UiContext* ctx = context();
    if (ctx && ctx->loginBonusService) {
        auto reward = ctx->loginBonusService->GetLoginReward();
        // Without a reward the member keeps its default, Coins, and the effect uses that.
        if (reward) _rewardCurrency = static_cast<CurrencyId>(reward->currencyId);
        auto doubled = ctx->loginBonusService->GetLoginReward();
        // Doubled for display only: a reward of 50 reads 100 on the video panel. The collect
        // commands carry no amount.
        if (doubled) doubled->amount *= 2;
        if (Text* t = Find<Text>("Background.PanelShowVideo.PanelReward.Amount"); t && reward)
            t->SetText(std::to_string(reward->amount));
        if (Text* t = Find<Text>("Background.PanelCollectVideo.PanelReward.Amount"); t && doubled)
            t->SetText(std::to_string(doubled->amount));
        // Both reward icons show the reward's currency.
        const CurrencyDefinition* def =
            reward && ctx->definitions
                ? ctx->definitions->currencyDefinitionCollection.FindById(reward->currencyId)
                : nullptr;
        for (const char* path : {"Background.PanelShowVideo.PanelReward.Image",
                                 "Background.PanelCollectVideo.PanelReward.Image"})
            if (Image* icon = Find<Image>(path); icon && def)
                icon->sprite = Resources::LoadSprite(def->image);
    }

    Ref<LoginBonusPopupComponent> self(this);
    WireButton(buttonShowVideo.Get(), ButtonFeedback::Pulsed, ButtonRole::Repeatable, [self] {
        if (self) self->ShowVideo();
        return true;
    });
    WireButton(buttonCollectVideo.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->CollectVideo(); });
    WireButton(buttonCollect.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Collect(); });

    SetActive(panelShowVideo.Get(), true);
    SetActive(panelCollectVideo.Get(), false);
    Show();

    // Subscribed last, when the panels are already in their starting state, so the event's swap is
    // not undone by the setup above.
    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<RewardedVideoRewardedEvent>(this, &LoginBonusPopupComponent::OnRewardedVideo);
    }
}

void LoginBonusPopupComponent::OnDestroy() {
    _subscriptions.Clear();
    _events = nullptr;
}

void LoginBonusPopupComponent::ShowVideo() {
    // Hidden before the video is requested, so a second press cannot ask for another. The plain
    // collect button stays usable meanwhile.
    if (buttonShowVideo) buttonShowVideo->gameObject().SetActive(false);
    if (UiContext* ctx = context(); ctx && ctx->showRewardedVideo) ctx->showRewardedVideo(VideoPlacement);
}

void LoginBonusPopupComponent::OnRewardedVideo(const RewardedVideoRewardedEvent&) {
    // The plain collect button disappears with its panel, which leaves only the doubled
    // collection.
    SetActive(panelShowVideo.Get(), false);
    SetActive(panelCollectVideo.Get(), true);
}

void LoginBonusPopupComponent::AfterCollect() {
    SendCommand(HidePopupCommand(PopupId::LoginBonus, true));
    // The start point is in screen pixels: a 1080 by 1920 screen gives (540, 960).
    const Vec3 centre{static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2), -1};
    SendCommand(SpawnCurrencyEffectCommand(_rewardCurrency, centre, 5));
}

bool LoginBonusPopupComponent::Collect() {
    SendCommand(CollectLoginBonusCommand());
    AfterCollect();
    return true;
}

bool LoginBonusPopupComponent::CollectVideo() {
    // A separate command tells the receiver that the video bonus is meant; the steps after it are
    // the same as for the plain one.
    SendCommand(CollectLoginBonusVideoCommand());
    AfterCollect();
    return true;
}

} // namespace maz
