/*
 * Mirrors the player's settings in check boxes and writes each change back at once, so closing has
 * nothing to save. Four boxes load their state from the data protection service and store it there
 * through Store; the sound effects box works on Audio and the prefs instead. Music does both: its
 * box is stored like the others, while the playing state is switched separately. Without a context
 * the popup still opens, but those four boxes keep their template state.
 */
#include "ui/SettingsPopupComponent.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "framework/dataprotection/DataProtectionService.hpp"
#include "game/PopupMessages.hpp"
#include "game/StartUp.hpp"
#include "ui/CheckButton.hpp"

namespace maz {

void SettingsPopupComponent::Start() {
    buttonClose = Find<Button>("Background.ButtonClose");
    buttonCloudServices = Find<CheckButton>("Background.PanelCloudServices.CheckButton");
    buttonAnalytics = Find<CheckButton>("Background.PanelAnalytics.CheckButton");
    buttonSocialSDK = Find<CheckButton>("Background.PanelSocialSDK.CheckButton");
    buttonMusic = Find<CheckButton>("Background.PanelMusic.CheckButton");
    buttonSoundEffects = Find<CheckButton>("Background.PanelSoundEffects.CheckButton");

    Ref<SettingsPopupComponent> self(this);
    WireButton(buttonClose.Get(), ButtonFeedback::AtOnce, ButtonRole::Final,
               [self] { return self && self->OnClickClose(); });
    // Ties a box to its service id and its handler, so one loop can wire and initialise the four
    // alike.
    struct Box {
        Ref<CheckButton> button;
        DataProtectionServiceId id;
        void (SettingsPopupComponent::*handler)();
    };
    const Box boxes[] = {
        {buttonCloudServices, DataProtectionServiceId::CloudServices,
         &SettingsPopupComponent::OnCheckedCloudServices},
        {buttonAnalytics, DataProtectionServiceId::Analytics, &SettingsPopupComponent::OnCheckedAnalytics},
        {buttonSocialSDK, DataProtectionServiceId::SocialSDK, &SettingsPopupComponent::OnCheckedSocialSDK},
        {buttonMusic, DataProtectionServiceId::MusicOn, &SettingsPopupComponent::OnCheckedMusic},
    };
    UiContext* ctx = context();
    for (const Box& box : boxes) {
        CheckButton* button = box.button.Get();
        if (!button) continue;
        // Copied out because the lambda outlives the boxes array, which ends with Start; capturing
        // box by reference would dangle.
        auto handler = box.handler;
        button->onChecked().AddListener([self, handler] {
            if (SettingsPopupComponent* popup = self.Get()) (popup->*handler)();
        });
        if (ctx && ctx->dataProtectionService)
            button->SetButtonChecked(ctx->dataProtectionService->IsServiceChecked(box.id));
    }
    if (CheckButton* effects = buttonSoundEffects.Get()) {
        effects->onChecked().AddListener([self] {
            if (SettingsPopupComponent* popup = self.Get()) popup->OnCheckedSoundEffects();
        });
        effects->SetButtonChecked(Audio::EffectsOn());
    }
    Show();
}

void SettingsPopupComponent::OnCheckedSoundEffects() {
    CheckButton* effects = buttonSoundEffects.Get();
    if (!effects) return;
    const bool on = effects->isButtonChecked();
    // Applied to the audio first, so the switch takes effect for this session even when there are
    // no prefs to save it in.
    Audio::SetEffectsOn(on);
    if (UiContext* ctx = context(); ctx && ctx->prefs) {
        ctx->prefs->SetInt(SoundEffectsKey, on ? 1 : 0);
        ctx->prefs->Save();
    }
}

bool SettingsPopupComponent::OnClickClose() {
    // The open flag lives outside the popup and is reached by pointer, so it has to be cleared
    // here before the hide command goes out.
    if (UiContext* ctx = context(); ctx && ctx->isOptionPopUpOpen) *ctx->isOptionPopUpOpen = false;
    SendCommand(HidePopupCommand(PopupId::Settings));
    return true;
}

// Reads the box's state at the time of the click. Does nothing when the service or the box is
// absent.
void SettingsPopupComponent::Store(DataProtectionServiceId id, const Ref<CheckButton>& button) {
    UiContext* ctx = context();
    if (ctx && ctx->dataProtectionService && button)
        ctx->dataProtectionService->SetServiceChecked(id, button->isButtonChecked());
}

void SettingsPopupComponent::OnCheckedCloudServices() {
    Store(DataProtectionServiceId::CloudServices, buttonCloudServices);
}

void SettingsPopupComponent::OnCheckedAnalytics() {
    Store(DataProtectionServiceId::Analytics, buttonAnalytics);
}

void SettingsPopupComponent::OnCheckedSocialSDK() {
    Store(DataProtectionServiceId::SocialSDK, buttonSocialSDK);
}

void SettingsPopupComponent::OnCheckedMusic() {
    Store(DataProtectionServiceId::MusicOn, buttonMusic);
    UiContext* ctx = context();
    if (!ctx) return;
    // The music follows the GameManager's running flag, not the box: each click flips both.
    const bool running = ctx->isMusicRunning && *ctx->isMusicRunning == 1;
    // With the flag at 1, next is 0: the prefs and the flag get 0 and setMusic receives false. The
    // following click turns all three back on.
    const int next = running ? 0 : 1;
    if (ctx->prefs) {
        ctx->prefs->SetInt(MusicKey, next);
        ctx->prefs->Save();
    }
    if (ctx->isMusicRunning) *ctx->isMusicRunning = next;
    if (ctx->setMusic) ctx->setMusic(next == 1);
}

} // namespace maz
