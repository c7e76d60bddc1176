/*
 * Keeps what is asked through three SDK interfaces in public vectors that a test can read back.
 * Notifications are held both as a full history and as the ids still waiting, while analytics and
 * social calls become short text lines in call order. Social start-up stays open until the test
 * completes it, so the time before completion can be tested too.
 */
#pragma once
// Stand-ins for the SDKs that record what the game asked of them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/IAnalyticsSdk.hpp"
#include "engine/sdk/ILocalNotifications.hpp"
#include "engine/sdk/ISocialSdk.hpp"

namespace maz::test {

class FakeNotifications : public ILocalNotifications {
public:
    struct Sent {
        int id;
        std::string title, text;
        int64_t fireLocalSeconds;
        std::string icon;
    };
    void RegisterChannel(const std::string& id, const std::string& name, const std::string&,
                         int importance) override {
        // Importance 3 for channel "a" is recorded as "a/3"; its name sits at the same index in
        // channelNames.
        channels.push_back(id + "/" + std::to_string(importance));
        channelNames.push_back(name);
    }
    int Send(const std::string& title, const std::string& text, int64_t fireLocalSeconds,
             const std::string& icon) override {
        // The id is raised before use, so the first notification gets 1, and `sent`, `pending` and
        // the caller all see the same number.
        sent.push_back({++_lastId, title, text, fireLocalSeconds, icon});
        pending.push_back(_lastId);
        return _lastId;
    }
    // Leaves the entry in `sent`; an id that is not pending changes nothing.
    void Cancel(int id) override { std::erase(pending, id); }

    std::vector<std::string> channels;
    std::vector<std::string> channelNames;
    std::vector<Sent> sent;
    std::vector<int> pending;

private:
    int _lastId = 0;
};

class FakeAnalytics : public IAnalyticsSdk {
public:
    void Init() override { calls.push_back("init"); }
    void ProgressionEvent(ProgressionStatus status, const std::string& name, int score) override {
        // A status other than Start is written as "complete": Start, "forest" and 0 give "start
        // forest 0".
        calls.push_back(std::string(status == ProgressionStatus::Start ? "start " : "complete ") + name +
                        " " + std::to_string(score));
    }
    std::vector<std::string> calls;
};

// Initialisation completes when the test says so.
class FakeSocial : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override {
        calls.push_back("init");
        _pending = std::move(onInitialized);
    }
    void ActivateApp() override { calls.push_back("activate"); }
    void LogEvent(const std::string& name, float valueToSum, int level) override {
        // The cast drops the fraction, so 2.9 is recorded as 2.
        calls.push_back(name + " " + std::to_string(static_cast<int>(valueToSum)) +
                        " level=" + std::to_string(level));
    }
    void CompleteInit() {
        initialized = true;
        // The callback is taken out before it runs, so a second CompleteInit does not call it
        // again, and a callback that calls Init keeps its new one.
        if (_pending) std::exchange(_pending, nullptr)();
    }
    bool initialized = false;
    std::vector<std::string> calls;

private:
    std::function<void()> _pending;
};

} // namespace maz::test
