/*
 * Sends app activations and early level completions to the social SDK, behind a switch and the
 * player's consent. Start and OnResume both lead to Activate, which reports at once, initialises
 * the SDK first, or leaves one activation pending until consent arrives. Level events take a
 * separate path that never initialises the SDK, so they are dropped until an activation has done
 * so.
 */
#include "framework/analytics/AppEventsReporter.hpp"

#include "engine/sdk/ISocialSdk.hpp"
#include "framework/dataprotection/DataProtectionService.hpp"
#include "framework/legal/LegalMessages.hpp"
#include "framework/legal/LegalService.hpp"
#include "framework/messaging/WorldMapMessages.hpp"

namespace maz {

AppEventsReporter::AppEventsReporter(EventDispatcher& eventDispatcher, LegalService& legalService,
                                     ISocialSdk& socialSdk)
    : _eventDispatcher(eventDispatcher), _legalService(legalService), _socialSdk(socialSdk) {}

AppEventsReporter::~AppEventsReporter() = default;

bool AppEventsReporter::SwitchOn() const {
    return dataProtectionService &&
           dataProtectionService->IsServiceChecked(DataProtectionServiceId::SocialSDK);
}

void AppEventsReporter::Start() {
    // Returning before _listening is set keeps level events out for good, even if the switch is
    // turned on later; OnResume asks the switch afresh.
    if (!SwitchOn()) return; // idle for the whole run
    _listening = true;
    _subscriptions += _eventDispatcher.Subscribe<WorldMapLevelUnlockedEvent>(
        this, &AppEventsReporter::OnWorldMapLevelUnlocked);
    Activate();
}

void AppEventsReporter::OnResume() {
    if (SwitchOn()) Activate();
}

void AppEventsReporter::Activate() {
    if (!_legalService.HasConsent()) {
        // Several resumes before consent share one subscription, and so lead to a single
        // activation.
        if (!_activationPending)
            _consentSubscription = _eventDispatcher.Subscribe<LegalConsentCompletedEvent>(
                this, &AppEventsReporter::OnLegalConsentCompleted);
        _activationPending = true;
        return;
    }
    if (_socialSdk.IsInitialized())
        _socialSdk.ActivateApp();
    else
        _socialSdk.Init([this] { _socialSdk.ActivateApp(); });
}

void AppEventsReporter::OnLegalConsentCompleted(const AbstractEvent&) {
    if (!_activationPending) return;
    // Flag and subscription are cleared before Activate runs, because Activate may find consent
    // still missing and set both again; clearing afterwards would wipe out that new wait.
    _activationPending = false;
    _consentSubscription.Reset();
    if (SwitchOn()) Activate();
}

void AppEventsReporter::OnWorldMapLevelUnlocked(const AbstractEvent& e) {
    const auto* unlocked = dynamic_cast<const WorldMapLevelUnlockedEvent*>(&e);
    if (!unlocked || !_listening || !_legalService.HasConsent() || !_socialSdk.IsInitialized()) return;
    const std::string name = AppEventName(unlocked->level);
    if (name.empty()) return;
    // The level is passed twice, as the float value and as the int: level 3 sends 3.0 and 3.
    _socialSdk.LogEvent(name, static_cast<float>(unlocked->level), unlocked->level);
}

std::string AppEventsReporter::AppEventName(int level) {
    switch (level) {
    case 1:
        return "fb_mobile_complete_registration";
    case 2:
        return "fb_mobile_tutorial_completion";
    case 3:
        return "fb_mobile_add_to_cart";
    case 4:
        return "fb_mobile_add_to_wishlist";
    case 5:
        return "fb_mobile_level_achieved";
    default:
        return "";
    }
}

} // namespace maz
