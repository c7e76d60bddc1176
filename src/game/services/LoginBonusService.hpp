#pragma once
// Records each launch as a login, offers a currency reward when the player comes back after
// being away long enough, and keeps one reminder scheduled for 18:00 local time the next day.
#include <optional>

#include "framework/currency/CurrencyQuantity.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"
#include "game/services/LoginBonusData.hpp"
#include "game/services/LoginBonusDefinition.hpp"

namespace maz {

class NotificationService;

class LoginBonusService {
public:
    static constexpr const char* ReminderIcon = "icon_login_reminder";

    LoginBonusService(CommandBus& commandBus, EventBus& eventBus, NotificationService& notificationService,
                      const LoginBonusDefinitionCollection& loginBonusDefinitionCollection,
                      LoginBonusData& loginBonusData);
    LoginBonusService(const LoginBonusService&) = delete;
    LoginBonusService& operator=(const LoginBonusService&) = delete;

    // Once per launch, before the first screen.
    void Login();
    // Not on the first launch, not collected since this login began, and the absence qualifies.
    bool IsLoginBonusAvailable() const;
    // The reward for the absence between the last two logins, or nothing.
    std::optional<CurrencyQuantity> GetLoginReward() const;
    std::optional<CurrencyQuantity> GetLoginRewardVideo() const;
    void CollectLoginBonus();
    void CollectLoginBonusVideo();

    void CollectLoginBonusCommandHandler(const AbstractCommand& cmd);
    void CollectLoginBonusVideoCommandHandler(const AbstractCommand& cmd);

private:
    void Collect(int factor);

    CommandBus& _commandBus;
    EventBus& _eventBus;
    NotificationService& _notificationService;
    const LoginBonusDefinitionCollection& _loginBonusDefinitionCollection;
    LoginBonusData& _loginBonusData;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
