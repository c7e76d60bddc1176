/*
 * Turns each social call into an ordered JSON object, which Line stamps with the UTC time and
 * serialises for the recorder. Calls made before Init are warned about but still recorded.
 */
#include "engine/sdk/DesktopSocial.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/Format.hpp"
#include "engine/platform/Log.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace maz {

using OrderedJson = nlohmann::ordered_json;

namespace {
std::string Line(OrderedJson event) {
    event["time"] = Clock::UtcSeconds();
    // Invalid UTF-8 in a name is replaced instead of making dump throw.
    return event.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}
} // namespace

void DesktopSocial::Init(std::function<void()> onInitialized) {
    const bool first = !_initialized;
    _initialized = true;
    // Repeated Init calls add no further init line, yet each one still runs its callback.
    if (first) _recorder.Record(Line({{"event", "init"}}));
    // Runs after the flag is set, so the callback sees IsInitialized as true.
    if (onInitialized) onInitialized();
}

void DesktopSocial::ActivateApp() {
    if (!_initialized) Log::Warning("social: ActivateApp before Init");
    _recorder.Record(Line({{"event", "activate_app"}}));
}

void DesktopSocial::LogEvent(const std::string& name, float valueToSum, int level) {
    if (!_initialized) Log::Warning("social: event \"" + name + "\" before Init");
    // JSON has no NaN: such a value is written as null rather than breaking the line.
    OrderedJson value =
        std::isfinite(valueToSum) ? OrderedJson(Format::WidenShortest(valueToSum)) : OrderedJson();
    _recorder.Record(Line({{"event", "app_event"},
                           {"name", name},
                           {"valueToSum", std::move(value)},
                           {"params", {{"level", level}}}}));
}

} // namespace maz
