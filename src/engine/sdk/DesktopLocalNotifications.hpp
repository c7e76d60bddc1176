#pragma once
// Local notifications for desktop runs: nothing pops up; the pending list is logged and kept in a
// small JSON file, {"nextId":N,"pending":[{...},...]}, so a later run still sees (and can cancel)
// what an earlier one scheduled. Ids keep counting across runs. Notifications whose time has
// passed when the file is loaded count as delivered and are dropped.
#include "engine/sdk/ILocalNotifications.hpp"

#include <vector>

namespace maz {

struct PendingNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    int64_t fireLocalSeconds = 0;
    std::string smallIcon;
};

class DesktopLocalNotifications final : public ILocalNotifications {
public:
    // PATH "" keeps the list in memory only.
    explicit DesktopLocalNotifications(std::string path = "");

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    int Send(const std::string& title, const std::string& text, int64_t fireLocalSeconds,
             const std::string& smallIcon) override;
    void Cancel(int id) override;

    const std::vector<PendingNotification>& Pending() const { return _pending; }

private:
    void Load();
    void Store() const;

    std::string _path;
    std::string _channel; // the first registered channel: posts go there
    std::vector<PendingNotification> _pending;
    int _nextId = 1;
};

} // namespace maz
