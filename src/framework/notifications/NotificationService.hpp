#pragma once
// Registers the game's one notification channel and schedules and cancels single notifications.
// Its only client is the login bonus, which keeps one "come back and play" reminder pending.
#include <cstdint>
#include <string>

namespace maz {

class ILocalNotifications;

class NotificationService {
public:
    static constexpr const char* androidChannelId = "androidNotif1";

    explicit NotificationService(ILocalNotifications& notifications);
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    void CreateNotificationChannel();
    // Schedules a notification for `localTime` (local seconds, as Clock::LocalSeconds counts);
    // the time is passed on as it comes, even when it lies in the past. Returns its id.
    int SendNotification(const std::string& title, const std::string& text, int64_t localTime,
                         const std::string& icon);
    void DeleteNotification(int notificationId);

private:
    ILocalNotifications& _notifications;
};

} // namespace maz
