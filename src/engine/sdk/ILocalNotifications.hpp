#pragma once
// Local (on-device) notifications as the game sees them: a channel to post on, and reminders
// scheduled at a local time. The desktop build keeps them in a file (DesktopLocalNotifications);
// the Android build puts the notification manager's JNI bridge behind this interface.
#include <cstdint>
#include <string>

namespace maz {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Android needs a channel before anything is posted; IMPORTANCE is Android's 0..5 scale.
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description, int importance) = 0;
    // Schedules a notification on the registered channel for FIRE_LOCAL_SECONDS (local time, as
    // Clock::LocalSeconds counts it). Returns its id, for Cancel.
    virtual int Send(const std::string& title, const std::string& text, int64_t fireLocalSeconds,
                     const std::string& smallIcon) = 0;
    // Cancels a pending notification; an unknown id is ignored.
    virtual void Cancel(int id) = 0;
};

} // namespace maz
