/*
 * Turns match and world-map events from the dispatcher into progression calls on the analytics
 * SDK. The constructor settles the rest: with the Analytics switch off it subscribes to nothing;
 * otherwise it starts the SDK or waits for consent, and subscribes the event handlers in both
 * cases. The reporting handlers share _sdkStarted as their gate, so an event that arrives before
 * consent is dropped, not sent later. Each of them then filters the level and builds the name
 * through the two static helpers.
 */
#include "framework/analytics/AnalyticsService.hpp"

#include <cstdio>

#include "engine/sdk/IAnalyticsSdk.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/dataprotection/DataProtectionService.hpp"
#include "framework/legal/LegalMessages.hpp"
#include "framework/legal/LegalService.hpp"
#include "framework/messaging/LoginBonusMessages.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "framework/messaging/WorldMapMessages.hpp"

namespace maz {

AnalyticsService::AnalyticsService(EventDispatcher& eventDispatcher,
                                   DataProtectionService& dataProtectionService, LegalService& legalService,
                                   IAnalyticsSdk& analyticsSdk)
    : _eventDispatcher(eventDispatcher), _dataProtectionService(dataProtectionService),
      _legalService(legalService), _analyticsSdk(analyticsSdk) {
    if (!_dataProtectionService.IsServiceChecked(DataProtectionServiceId::Analytics)) return;
    if (_legalService.HasConsent())
        StartSdk();
    else
        _subscriptions += _eventDispatcher.Subscribe<LegalConsentCompletedEvent>(
            this, &AnalyticsService::OnLegalConsentCompleted);
    // Subscribed even while consent is outstanding, so that reporting begins with the next event
    // once the SDK has started.
    SubscribeHandlers();
}

// Runs Init at most once per service, however often consent is announced. The flag is set first,
// so a call made from inside Init returns at once.
void AnalyticsService::StartSdk() {
    if (_sdkStarted) return;
    _sdkStarted = true;
    _analyticsSdk.Init();
}

void AnalyticsService::OnLegalConsentCompleted(const AbstractEvent&) {
    // The event alone does not start the SDK; the legal service is asked again.
    if (_legalService.HasConsent()) StartSdk();
}

void AnalyticsService::SubscribeHandlers() {
    auto& d = _eventDispatcher;
    _subscriptions += d.Subscribe<LoginEvent>(this, &AnalyticsService::OnLogin);
    _subscriptions += d.Subscribe<CurrencyCreditedEvent>(this, &AnalyticsService::OnCurrencyCredited);
    _subscriptions += d.Subscribe<CurrencyDebitedEvent>(this, &AnalyticsService::OnCurrencyDebited);
    _subscriptions += d.Subscribe<MatchStartedEvent>(this, &AnalyticsService::OnMatchStarted);
    _subscriptions += d.Subscribe<MatchFinishedEvent>(this, &AnalyticsService::OnMatchFinished);
    _subscriptions +=
        d.Subscribe<WorldMapLevelUnlockedEvent>(this, &AnalyticsService::OnWorldMapLevelUnlocked);
}

// The consent subscription sits in the same collection, so this also ends the wait for consent.
void AnalyticsService::UnsubscribeHandlers() {
    _subscriptions.Clear();
}

void AnalyticsService::OnLogin(const AbstractEvent&) {}
void AnalyticsService::OnCurrencyCredited(const AbstractEvent&) {}
void AnalyticsService::OnCurrencyDebited(const AbstractEvent&) {}

void AnalyticsService::OnMatchStarted(const AbstractEvent& e) {
    const auto* started = dynamic_cast<const MatchStartedEvent*>(&e);
    if (!started || !_sdkStarted || !IsReportedLevel(started->level)) return;
    _analyticsSdk.ProgressionEvent(ProgressionStatus::Start, ProgressionName("match_", started->level),
                                   started->level);
}

void AnalyticsService::OnMatchFinished(const AbstractEvent& e) {
    const auto* finished = dynamic_cast<const MatchFinishedEvent*>(&e);
    if (!finished || !_sdkStarted || !IsReportedLevel(finished->level)) return;
    _analyticsSdk.ProgressionEvent(ProgressionStatus::Complete, ProgressionName("match_", finished->level),
                                   finished->level);
}

void AnalyticsService::OnWorldMapLevelUnlocked(const AbstractEvent& e) {
    const auto* unlocked = dynamic_cast<const WorldMapLevelUnlockedEvent*>(&e);
    if (!unlocked || !_sdkStarted || !IsReportedLevel(unlocked->level)) return;
    // Unlocks send only Complete, while matches also send Start. The prefix keeps the two series
    // apart at the same level: match_010 and worldMapLevel_010.
    _analyticsSdk.ProgressionEvent(ProgressionStatus::Complete,
                                   ProgressionName("worldMapLevel_", unlocked->level), unlocked->level);
}

bool AnalyticsService::IsReportedLevel(int level) {
    // 25 passes the first test, 26 to 29 fail both, and 30 passes the second.
    return level <= 25 || level % 5 == 0;
}

std::string AnalyticsService::ProgressionName(const std::string& prefix, int level) {
    char digits[16];
    // Three digits is a minimum, not a limit: 7 gives "007" and 1000 gives "1000". The buffer has
    // room for a 32-bit int with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%03d", level);
    return prefix + digits;
}

} // namespace maz
