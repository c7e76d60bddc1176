/*
 * Ties the life of the maze match to that of its scene, running the base class step first both
 * when setting up and when tearing down. The host is looked up once and kept as a handle, so
 * TearDown copes with a host that has gone.
 */
#include "maze/MatchScene_MAZ.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/IUIManager.hpp"
#include "game/services/MatchService.hpp"
#include "maze/MAZGameComponent.hpp"

namespace maz {

void MatchScene_MAZ::SetUp() {
    MatchSceneComponent::SetUp();
    _mazManager = scene().FindWithTag(Tags::MAZGameManager);
    // Levels count from 1 and indices from 0, so level 3 loads index 2.
    const int index = matchService && matchService->IsMatchRunning() ? matchService->Level() - 1 : -1;
    if (GameObject* host = _mazManager.Get()) {
        if (auto* game = host->GetComponent<MAZGameComponent>()) game->LoadLevel(index);
    } else {
        Log::Error("match scene: no maze host tagged \"MAZGameManager\"");
    }
    IUIManager* ui = _uiManager.Get();
    if (ui) ui->HidePanel(PanelId::MatchFooter);
}

void MatchScene_MAZ::TearDown() {
    MatchSceneComponent::TearDown();
    if (GameObject* host = _mazManager.Get())
        if (auto* game = host->GetComponent<MAZGameComponent>()) game->EndMatch();
}

} // namespace maz
