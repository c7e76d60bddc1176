#pragma once
// Reports match starts and finishes and first level completions to the analytics SDK as
// progression events ("match_007", "worldMapLevel_012"), for levels 1-25 and every fifth level
// after that.
//
// The Analytics switch is read once, here: off means nothing is reported for the whole run.
// Nothing reaches the SDK, not even its initialisation, before both legal confirmations are
// stored; when they arrive during the run the SDK starts then.
#include <string>

#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class DataProtectionService;
class IAnalyticsSdk;
class LegalService;

class AnalyticsService {
public:
    AnalyticsService(EventDispatcher& eventDispatcher, DataProtectionService& dataProtectionService,
                     LegalService& legalService, IAnalyticsSdk& analyticsSdk);
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    void SubscribeHandlers();
    void UnsubscribeHandlers();

    void OnLogin(const AbstractEvent& e);
    void OnCurrencyCredited(const AbstractEvent& e);
    void OnCurrencyDebited(const AbstractEvent& e);
    void OnMatchStarted(const AbstractEvent& e);
    void OnMatchFinished(const AbstractEvent& e);
    void OnWorldMapLevelUnlocked(const AbstractEvent& e);
    void OnLegalConsentCompleted(const AbstractEvent& e);

    bool IsSdkStarted() const { return _sdkStarted; }

    // Levels 1-25, then multiples of 5.
    static bool IsReportedLevel(int level);
    // PREFIX followed by the level with at least three digits: ("match_", 7) -> "match_007".
    static std::string ProgressionName(const std::string& prefix, int level);

private:
    void StartSdk();

    EventDispatcher& _eventDispatcher;
    DataProtectionService& _dataProtectionService;
    LegalService& _legalService;
    IAnalyticsSdk& _analyticsSdk;
    bool _sdkStarted = false;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
