/*
 * Records logins, schedules the reminder and pays out a bonus for the time spent away. Login must
 * run first in a session: it shifts the login times from which the absence is computed.
 * Collecting, by direct call or by command, goes through one shared routine that checks
 * availability, marks the record, credits the currency and then announces it. All state lives in
 * the LoginBonusData passed in by reference, so changes land directly in the caller's record.
 */
#include "game/services/LoginBonusService.hpp"

#include "engine/platform/Clock.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/messaging/LoginBonusMessages.hpp"
#include "framework/notifications/NotificationService.hpp"
#include "framework/utilities/NumberHelper.hpp"
#include "framework/utilities/TimeHelper.hpp"

namespace maz {

LoginBonusService::LoginBonusService(CommandBus& commandBus, EventBus& eventBus,
                                     NotificationService& notificationService,
                                     const LoginBonusDefinitionCollection& loginBonusDefinitionCollection,
                                     LoginBonusData& loginBonusData)
    : _commandBus(commandBus), _eventBus(eventBus), _notificationService(notificationService),
      _loginBonusDefinitionCollection(loginBonusDefinitionCollection), _loginBonusData(loginBonusData) {
    auto& commands = _commandBus.Dispatcher();
    // The handlers are bound to this object, and the subscriptions are gathered in a member rather
    // than dropped here.
    _subscriptions += commands.Subscribe<CollectLoginBonusCommand>(
        this, &LoginBonusService::CollectLoginBonusCommandHandler);
    _subscriptions += commands.Subscribe<CollectLoginBonusVideoCommand>(
        this, &LoginBonusService::CollectLoginBonusVideoCommandHandler);
}

void LoginBonusService::Login() {
    LoginBonusData& data = _loginBonusData;
    // The old login time has to be saved before the next line overwrites it; their difference is
    // the absence.
    data.timePreviousLogin = data.timeCurrentLogin;
    data.timeCurrentLogin = TimeHelper::UtcTime();
    // Stays at the largest int instead of overflowing to a negative count, which would make the
    // bonus unavailable.
    data.numLogins = SaturatingAdd(data.numLogins, 1);

    // At most one reminder pending: cancel the last one before scheduling 18:00 tomorrow.
    if (data.notificationId != 0) _notificationService.DeleteNotification(data.notificationId);
    constexpr int64_t Day = 24 * 3600;
    // Counted from today's local midnight, 24 + 18 = 42 hours on: after a login at 09:00 the
    // reminder is 33 hours away.
    const int64_t reminder = Clock::LocalMidnight(Clock::LocalSeconds()) + Day + 18 * 3600;
    // The new id replaces the cancelled one, so the next login knows which reminder to delete.
    data.notificationId = _notificationService.SendNotification(
        _loginBonusDefinitionCollection.notifiactionTitle, _loginBonusDefinitionCollection.notificationText,
        reminder, ReminderIcon);
    _eventBus.Dispatch(LoginEvent());
}

// With the default table, 10 hours away is 36000 seconds: 3600 and 28800 qualify, 86400 does not,
// so the result is 150 coins. Less than an hour gives no reward.
std::optional<CurrencyQuantity> LoginBonusService::GetLoginReward() const {
    // Widened before subtracting so the difference cannot overflow an int. If the clock was set
    // back the absence is negative, and no duration of 0 or more qualifies.
    const long long absence =
        static_cast<long long>(_loginBonusData.timeCurrentLogin) - _loginBonusData.timePreviousLogin;
    const LoginBonusDefinition* chosen = nullptr;
    // No break here: each later match replaces the earlier one, which gives the longest duration
    // only because the list is sorted.
    for (const auto& definition : _loginBonusDefinitionCollection)
        if (definition.duration <= absence) chosen = &definition;
    if (!chosen) return std::nullopt;
    return CurrencyQuantity(static_cast<int>(chosen->currencyId), chosen->amount);
}

std::optional<CurrencyQuantity> LoginBonusService::GetLoginRewardVideo() const {
    auto reward = GetLoginReward();
    // Doubles the amount by adding it to itself, capped at the int limit.
    if (reward) reward->amount = SaturatingAdd(reward->amount, reward->amount);
    return reward;
}

// The first login is excluded because its previous time is still 0, which would look like an
// absence of decades and earn the top reward.
bool LoginBonusService::IsLoginBonusAvailable() const {
    // Strictly later: a collection within the login's own second must not be repeatable.
    return _loginBonusData.numLogins >= 2 &&
           _loginBonusData.timeCurrentLogin > _loginBonusData.timeLastCollected &&
           GetLoginReward().has_value();
}

// The factor is 1 for the plain bonus and 2 for the video one; it also selects which event is
// sent. When nothing is available the call does nothing, so repeated commands are harmless.
void LoginBonusService::Collect(int factor) {
    if (!IsLoginBonusAvailable()) return;
    const auto reward = GetLoginReward();
    if (!reward) return;
    // Marked before anything is sent, so a listener that collects again gets nothing.
    _loginBonusData.timeLastCollected = TimeHelper::UtcTime();
    // The credit is dispatched before the collected event.
    _commandBus.Dispatch(CreditCurrencyCommand(reward->currencyId, reward->amount * factor));
    if (factor == 1)
        _eventBus.Dispatch(LoginBonusCollectedEvent());
    else
        _eventBus.Dispatch(LoginBonusVideoCollectedEvent());
}

void LoginBonusService::CollectLoginBonus() {
    Collect(1);
}
void LoginBonusService::CollectLoginBonusVideo() {
    Collect(2);
}

// The command carries nothing this handler uses; its arrival alone triggers the collection.
void LoginBonusService::CollectLoginBonusCommandHandler(const AbstractCommand&) {
    CollectLoginBonus();
}
void LoginBonusService::CollectLoginBonusVideoCommandHandler(const AbstractCommand&) {
    CollectLoginBonusVideo();
}

} // namespace maz
