/*
 * Registers two start-up templates under their names, each building one object with a single
 * manager component below the given parent and returning it.
 */
#include "templates/game/GameTemplates.hpp"

#include "framework/analytics/AppEventsManager.hpp"
#include "framework/rewardedvideo/RewardedVideoManager.hpp"
#include "framework/utilities/GameAssets.hpp"

namespace maz {

// The lambdas capture nothing, so they stay valid after this call returns.
void RegisterGameTemplates() {
    UseGameAssets();
    Scene::RegisterTemplate("RewardedVideoManager", [](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject("RewardedVideoManager", parent);
        g->AddComponent<RewardedVideoManager>();
        return g;
    });
    Scene::RegisterTemplate("AppEventsManager", [](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject("AppEventsManager", parent);
        g->AddComponent<AppEventsManager>();
        return g;
    });
}

} // namespace maz
