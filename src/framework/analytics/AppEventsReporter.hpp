#pragma once
// The logic of the app-events manager: initialises the social SDK, reports app activations and
// maps the first completion of world-map levels 1-5 to the social SDK's standard app events.
// The manager component calls Start on its first frame and OnResume when the app resumes.
//
// Only while the SocialSDK switch is on, and never before both legal confirmations are stored:
// until then the SDK is not even initialised; when consent arrives during the run, the pending
// activation happens then.
#include <string>

#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class DataProtectionService;
class ISocialSdk;
class LegalService;

class AppEventsReporter {
public:
    AppEventsReporter(EventDispatcher& eventDispatcher, LegalService& legalService, ISocialSdk& socialSdk);
    ~AppEventsReporter();
    AppEventsReporter(const AppEventsReporter&) = delete;
    AppEventsReporter& operator=(const AppEventsReporter&) = delete;

    // Set before Start; without it the reporter stays idle.
    DataProtectionService* dataProtectionService = nullptr;

    void Start();
    void OnResume();
    void OnWorldMapLevelUnlocked(const AbstractEvent& e);
    void OnLegalConsentCompleted(const AbstractEvent& e);

    // The standard app event for completing LEVEL, "" above level 5.
    static std::string AppEventName(int level);

private:
    bool SwitchOn() const;
    void Activate();

    EventDispatcher& _eventDispatcher;
    LegalService& _legalService;
    ISocialSdk& _socialSdk;
    bool _listening = false;
    bool _activationPending = false;

private:
    Subscriptions _subscriptions;
    Subscription _consentSubscription;
};

} // namespace maz
