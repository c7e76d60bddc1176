/*
 * Connects the component's lifecycle to an AppEventsReporter: the first frame builds and starts
 * it, and a return to the foreground is passed on, or ignored while no reporter exists.
 */
#include "framework/analytics/AppEventsManager.hpp"

#include "engine/platform/Log.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "framework/analytics/AppEventsReporter.hpp"
#include "framework/messaging/MessageBuses.hpp"

namespace maz {

// Defined here, where AppEventsReporter is a complete type, because the unique_ptr member needs
// that to delete it.
AppEventsManager::AppEventsManager() = default;
AppEventsManager::~AppEventsManager() = default;

void AppEventsManager::Start() {
    if (!eventDispatcher || !legalService || !socialSdk) {
        Log::Error("AppEventsManager: no event dispatcher, legal service and social SDK were given");
        return;
    }
    _reporter = std::make_unique<AppEventsReporter>(*eventDispatcher, *legalService, *socialSdk);
    // Must be set before Start, which reads the switch through it; null counts as switched off.
    _reporter->dataProtectionService = dataProtectionService;
    _reporter->Start();
}

void AppEventsManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground counts as an app activation.
    if (!paused && _reporter) _reporter->OnResume();
}

} // namespace maz
