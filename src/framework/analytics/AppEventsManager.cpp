#include "framework/analytics/AppEventsManager.hpp"

#include "engine/platform/Log.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "framework/analytics/AppEventsReporter.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "game/GameManager.hpp"

namespace maz {

AppEventsManager::AppEventsManager() = default;
AppEventsManager::~AppEventsManager() = default;

void AppEventsManager::Start() {
    GameManager* gm = GameManager::Find();
    if (!gm || !gm->HasServices() || !gm->platformSdks().social) {
        Log::Error("AppEventsManager: no GameManager with services and a social SDK");
        return;
    }
    _reporter = std::make_unique<AppEventsReporter>(gm->eventDispatcher(), gm->legalService(),
                                                    *gm->platformSdks().social);
    _reporter->dataProtectionService = dataProtectionService;
    _reporter->Start();
}

void AppEventsManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground counts as an app activation.
    if (!paused && _reporter) _reporter->OnResume();
}

} // namespace maz
