#pragma once
// A health pack: whatever touches it uses it up, and the hero heals by its size.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class GameObject;

class HealthPackComponent : public Component {
    MAZ_COMPONENT(HealthPackComponent, Component)
public:
    static ClassEvent<HealthPackSize>& OnCollect();

    HealthPackSize healthPackSize = HealthPackSize::SMALL;
    Ref<GameObject> sprite;
    std::string signalType_String;
    bool _isCollected = false; // one contact only

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
