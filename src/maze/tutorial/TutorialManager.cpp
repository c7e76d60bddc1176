/*
 * Keeps a handle to the game and instantiates the first tutorial template under its own object.
 */
#include "maze/tutorial/TutorialManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "maze/MAZGameComponent.hpp"

namespace maz {

void TutorialManager::Init(MAZGameComponent* manager) {
    _MAZGame = manager;
}

void TutorialManager::Start() {
    // The empty check must precede front(), which is undefined on an empty vector.
    if (tutorial != TutorialType::EXPLAIN_DOORSANDLEVERS || tutorials.empty()) return;
    _currentTutorial = scene().Instantiate(tutorials.front(), &gameObject());
}

} // namespace maz
