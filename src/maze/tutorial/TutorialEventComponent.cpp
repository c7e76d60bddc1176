/*
 * Filters trigger contacts by tag and raises the zone's signal until its allowance is used up.
 */
#include "maze/tutorial/TutorialEventComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"

namespace maz {

ClassEvent<int>& TutorialEventComponent::OnEnter() {
    return HubNotifications::TutorialEnter();
}

void TutorialEventComponent::Awake() {
    triggerEventsCounter = 1;
    // Overwrites any preset tag string; every target other than BLOCK means the player.
    targetObjectString = std::string(targetObject == TargetObject::BLOCK ? Tags::Block : Tags::Player);
}

void TutorialEventComponent::OnTriggerEnter(GameObject& other) {
    // With a maximum of 1, the first contact passes (1 < 1 is false) and the next stops (1 < 2).
    if (!other.CompareTag(targetObjectString) || maxTriggerEvents < triggerEventsCounter) return;
    ++triggerEventsCounter;
    OnEnter().Raise(signalID);
}

} // namespace maz
