#pragma once
// Analytics for desktop runs: each call becomes one JSON line, e.g.
//   {"event":"progression","status":"complete","name":"match_007","score":120,"time":1700000000}
// appended to a file (usually "analytics.jsonl" beside the prefs) and kept in memory.
#include "engine/sdk/IAnalyticsSdk.hpp"
#include "engine/sdk/JsonLinesRecorder.hpp"

namespace maz {

class DesktopAnalytics final : public IAnalyticsSdk {
public:
    explicit DesktopAnalytics(std::string path = "") : _recorder(std::move(path), "analytics") {}

    void Init() override;
    void ProgressionEvent(ProgressionStatus status, const std::string& name, int score) override;

    bool IsInitialized() const { return _initialized; }
    const std::vector<std::string>& Lines() const { return _recorder.Lines(); }

private:
    JsonLinesRecorder _recorder;
    bool _initialized = false;
};

} // namespace maz
