/*
 * Builds one ordered JSON object per analytics call, which Line stamps with the UTC time and turns
 * into text for the recorder.
 */
#include "engine/sdk/DesktopAnalytics.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"

#include <nlohmann/json.hpp>

namespace maz {

using OrderedJson = nlohmann::ordered_json;

namespace {
std::string Line(OrderedJson event) {
    event["time"] = Clock::UtcSeconds();
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw.
    return event.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}
} // namespace

void DesktopAnalytics::Init() {
    _initialized = true;
    _recorder.Record(Line({{"event", "init"}}));
}

void DesktopAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& name, int score) {
    // Only warns; the event is recorded all the same.
    if (!_initialized) Log::Warning("analytics: progression event \"" + name + "\" before Init");
    _recorder.Record(Line({{"event", "progression"},
                           {"status", status == ProgressionStatus::Start ? "start" : "complete"},
                           {"name", name},
                           {"score", score}}));
}

} // namespace maz
