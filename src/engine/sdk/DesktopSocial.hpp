#pragma once
// Social app events for desktop runs: each call becomes one JSON line, e.g.
//   {"event":"app_event","name":"level_done","valueToSum":1.0,"params":{"level":3},"time":1700000000}
// appended to a file (usually "social.jsonl" beside the prefs) and kept in memory.
// Init is ready at once: its callback runs inside the Init call.
#include "engine/sdk/ISocialSdk.hpp"
#include "engine/sdk/JsonLinesRecorder.hpp"

namespace maz {

class DesktopSocial final : public ISocialSdk {
public:
    explicit DesktopSocial(std::string path = "") : _recorder(std::move(path), "social") {}

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogEvent(const std::string& name, float valueToSum, int level) override;

    const std::vector<std::string>& Lines() const { return _recorder.Lines(); }

private:
    JsonLinesRecorder _recorder;
    bool _initialized = false;
};

} // namespace maz
