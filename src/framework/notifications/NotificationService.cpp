/*
 * Passes notification requests straight to the platform's interface, with the channel registered
 * in the constructor so that it exists before a caller can schedule anything. No list of pending
 * notifications is kept: whoever schedules one must hold on to the returned id to cancel it later.
 */
#include "framework/notifications/NotificationService.hpp"

#include "engine/sdk/ILocalNotifications.hpp"

namespace maz {

namespace {
constexpr int ImportanceHigh = 4;
}

NotificationService::NotificationService(ILocalNotifications& notifications) : _notifications(notifications) {
    CreateNotificationChannel();
}

void NotificationService::CreateNotificationChannel() {
    _notifications.RegisterChannel(androidChannelId, "playreminder", "Reminds the player to play the game",
                                   ImportanceHigh);
}

int NotificationService::SendNotification(const std::string& title, const std::string& text,
                                          int64_t localTime, const std::string& icon) {
    return _notifications.Send(title, text, localTime, icon);
}

void NotificationService::DeleteNotification(int notificationId) {
    _notifications.Cancel(notificationId);
}

} // namespace maz
