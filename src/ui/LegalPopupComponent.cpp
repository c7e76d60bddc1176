/*
 * Ties the submit button to the consent box and, on submit, sends both confirmations before any
 * command that changes the screen. Start wires the controls, restores an earlier consent from the
 * query bus and then shows the popup. Submit picks the next screen from ShowWorldMap and the
 * first-launch key in the preferences.
 */
#include "ui/LegalPopupComponent.hpp"

#include "engine/platform/Prefs.hpp"
#include "framework/legal/LegalMessages.hpp"
#include "framework/messaging/AbstractResult.hpp"
#include "framework/messaging/QueryBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/WorldMapService.hpp"
#include "ui/CheckButton.hpp"
#include "ui/SubmitButton.hpp"

namespace maz {

void LegalPopupComponent::Start() {
    buttonChecked = Find<CheckButton>("Background.CheckButton");
    buttonSubmit = Find<SubmitButton>("Background.SubmitButton");
    CheckButton* check = buttonChecked.Get();
    SubmitButton* submit = buttonSubmit.Get();
    if (check) check->SetButtonChecked(false);
    if (submit) submit->SetButtonEnabled(false);

    Ref<LegalPopupComponent> self(this);
    if (check)
        check->onChecked().AddListener([self] {
            if (self) self->OnChecked();
        });
    WireButton(submit, ButtonFeedback::Pulsed, ButtonRole::Final, [self] { return self && self->Submit(); });

    UiContext* ctx = context();
    if (ctx && ctx->queryBus && check) {
        auto answer = ctx->queryBus->Query<BooleanResult>(HasConfirmedPrivacyQuery());
        if (answer && *answer == true) check->SetButtonChecked(true);
    }
    // Called directly so that the submit button matches the box even when the box was never ticked
    // and no listener ran.
    OnChecked();
    Show();
}

void LegalPopupComponent::OnChecked() {
    CheckButton* check = buttonChecked.Get();
    if (SubmitButton* submit = buttonSubmit.Get())
        submit->SetButtonEnabled(check && check->isButtonChecked());
}

bool LegalPopupComponent::Submit() {
    CheckButton* check = buttonChecked.Get();
    // Checks the box again at the moment of submitting; without a tick nothing is sent and the
    // result is false.
    if (!check || !check->isButtonChecked()) return false;
    SendCommand(ConfirmPrivacyCommand());
    SendCommand(ConfirmTermsOfServiceCommand());
    SendCommand(HidePopupCommand(PopupId::Legal, true));
    // The way to the home screen returns before the first-launch key is touched, so that launch
    // does not use it up.
    if (!ShowWorldMap) {
        SendCommand(ShowHomeScreenCommand());
        return true;
    }
    SendCommand(ShowWorldMapScreenCommand());
    UiContext* ctx = context();
    PreferenceStore* prefs = ctx ? ctx->prefs : nullptr;
    // The presence of the key decides, not its value. Once it is written below, later submits stop
    // at the world map.
    if (prefs && !prefs->HasKey(FirstLaunchKey)) {
        if (ctx->worldMapService) ctx->worldMapService->PlayMatch(1);
        SendCommand(ShowMatchScreenCommand(1));
        prefs->SetInt(FirstLaunchKey, 1);
    }
    return true;
}

} // namespace maz
