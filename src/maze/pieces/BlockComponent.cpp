/*
 * Runs a half-second timer from waking and destroys the block once it fills.
 */
#include "maze/pieces/BlockComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"

namespace maz {

void BlockComponent::Awake() {
    // Set before the routine starts; DropTimer clears it after its wait.
    isDroppedTimer = true;
    StartRoutine(DropTimer());
}

Routine BlockComponent::DropTimer() {
    co_await Seconds(0.5f);
    isDroppedTimer = false;
}

void BlockComponent::Fill() {
    isFilling = true;
    scene().Destroy(&gameObject());
}

} // namespace maz
