#pragma once
// An invisible zone of a teaching level: when an object with the target's tag walks (or is dropped)
// into it, it sends its signal to the running tutorial through the hub, at most maxTriggerEvents
// times in the level's life.
#include "engine/core/Component.hpp"
#include "maze/ClassEvent.hpp"

#include <string>

namespace maz {

class TutorialEventComponent : public Component {
    MAZ_COMPONENT(TutorialEventComponent, Component)
public:
    enum class TargetObject : int { PLAYER = 0, BLOCK = 1 };

    int signalID = 0;
    TargetObject targetObject = TargetObject::PLAYER;
    int maxTriggerEvents = 1;
    std::string targetObjectString;
    int triggerEventsCounter = 1; // 1 + the times fired

    // Raised with the signal id when the zone fires (the hub's TutorialEvent_Enter listens).
    static ClassEvent<int>& OnEnter();

    void Awake() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
