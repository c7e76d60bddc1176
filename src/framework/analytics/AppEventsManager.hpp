#pragma once
// Reports app activations and the first completions of the early levels to the social SDK
// (through AppEventsReporter), once the player has agreed to it.
#include "engine/core/Scene.hpp"

#include <memory>

namespace maz {

class AppEventsReporter;
class DataProtectionService;
class EventDispatcher;
class LegalService;
class ISocialSdk;

class AppEventsManager : public Component {
    MAZ_COMPONENT(AppEventsManager, Component)
public:
    AppEventsManager();
    ~AppEventsManager() override;

    // Given by the GameManager right after instantiating, before the first frame.
    DataProtectionService* dataProtectionService = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
    LegalService* legalService = nullptr;
    ISocialSdk* socialSdk = nullptr;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<AppEventsReporter> _reporter;
};

} // namespace maz
