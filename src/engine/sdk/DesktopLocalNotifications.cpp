/*
 * Holds the pending notifications in a list and mirrors it to a JSON file. The constructor reads
 * the file once; after that, Send and Cancel change the list and rewrite the file whole. The id
 * counter is saved with the list, so a later run goes on from it.
 */
#include "engine/sdk/DesktopLocalNotifications.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/FileIo.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace maz {

using OrderedJson = nlohmann::ordered_json;

DesktopLocalNotifications::DesktopLocalNotifications(std::string path) : _path(std::move(path)) {
    if (!_path.empty()) Load();
}

void DesktopLocalNotifications::Load() {
    FileIo::ReadResult file = FileIo::ReadWhole(_path);
    // No file yet is the normal first run, so it passes without a warning.
    if (file.missing) return;
    // With exceptions off, bad JSON gives a discarded value and an unread file gives null. Neither
    // is an object, so both end in the warning below.
    OrderedJson doc = file.content ? OrderedJson::parse(*file.content, nullptr, false) : OrderedJson();
    if (!doc.is_object() || !doc.value("pending", OrderedJson()).is_array()) {
        Log::Warning("notifications: " + _path + " is unreadable" +
                     (file.error.empty() ? std::string() : " (" + file.error + ")") +
                     "; starting with none pending");
        return;
    }
    // A field of the wrong type, or an entry without id or fireLocalSeconds, throws and lands in
    // the catch.
    try {
        _nextId = std::max(1, doc.value("nextId", 1));
        const int64_t now = Clock::LocalSeconds();
        size_t delivered = 0;
        for (const auto& item : doc["pending"]) {
            PendingNotification n;
            n.id = item.at("id").get<int>();
            n.channel = item.value("channel", "");
            n.title = item.value("title", "");
            n.text = item.value("text", "");
            n.fireLocalSeconds = item.at("fireLocalSeconds").get<int64_t>();
            n.smallIcon = item.value("smallIcon", "");
            // Raises the counter past every id seen, even one dropped just below: nextId 3 with an
            // entry of id 7 gives 8. The check keeps n.id + 1 from overflowing.
            if (n.id < std::numeric_limits<int>::max()) _nextId = std::max(_nextId, n.id + 1);
            // A time equal to now already counts as delivered.
            if (n.fireLocalSeconds <= now) {
                ++delivered;
                continue;
            }
            _pending.push_back(std::move(n));
        }
        if (delivered > 0) {
            Log::Info("notifications: " + std::to_string(delivered) + " came due while the game was closed");
            // Rewrites the file only if entries were dropped, so they are not counted again next
            // time.
            Store();
        }
    } catch (const nlohmann::json::exception& e) {
        // One bad entry discards the good ones read before it, but _nextId keeps the value it had
        // reached.
        _pending.clear();
        Log::Warning("notifications: " + _path + " has a bad entry (" + e.what() +
                     "); starting with none pending");
    }
}

void DesktopLocalNotifications::Store() const {
    if (_path.empty()) return;
    OrderedJson pending = OrderedJson::array();
    for (const PendingNotification& n : _pending) {
        pending.push_back({{"id", n.id},
                           {"channel", n.channel},
                           {"title", n.title},
                           {"text", n.text},
                           {"fireLocalSeconds", n.fireLocalSeconds},
                           {"smallIcon", n.smallIcon}});
    }
    const OrderedJson doc = {{"nextId", _nextId}, {"pending", std::move(pending)}};
    std::string error;
    if (!FileIo::WriteAtomic(_path, doc.dump(-1, ' ', false, OrderedJson::error_handler_t::replace), error))
        Log::Warning("notifications: " + error);
}

void DesktopLocalNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                                const std::string& description, int importance) {
    if (_channel.empty()) _channel = id;
    Log::Info("notifications: channel \"" + id + "\" (" + name + ": " + description + ", importance " +
              std::to_string(importance) + ")");
}

int DesktopLocalNotifications::Send(const std::string& title, const std::string& text,
                                    int64_t fireLocalSeconds, const std::string& smallIcon) {
    // The counter moves on before Store, so the saved nextId is already the next free id.
    const int id = _nextId++;
    _pending.push_back({id, _channel, title, text, fireLocalSeconds, smallIcon});
    Store();
    // Used for the log line only; it is negative when the given time has passed.
    const int64_t in = fireLocalSeconds - Clock::LocalSeconds();
    Log::Info("notifications: scheduled #" + std::to_string(id) + " \"" + title + "\" in " +
              std::to_string(in) + " s" +
              (_channel.empty() ? " (no channel registered: Android would drop it)" : ""));
    return id;
}

void DesktopLocalNotifications::Cancel(int id) {
    const auto it =
        std::find_if(_pending.begin(), _pending.end(), [id](const auto& n) { return n.id == id; });
    if (it == _pending.end()) {
        Log::Info("notifications: cancel #" + std::to_string(id) + " (not pending)");
        return;
    }
    _pending.erase(it);
    // Reached only when an entry was removed, so an unknown id causes no file write.
    Store();
    Log::Info("notifications: cancelled #" + std::to_string(id));
}

} // namespace maz
