#pragma once
// An oxygen pack: the hero ("Player") takes it and gains its size in oxygen.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class GameObject;

class OxygenComponent : public Component {
    MAZ_COMPONENT(OxygenComponent, Component)
public:
    static ClassEvent<OxygenPackSize>& OnCollect();

    OxygenPackSize oxygenPackSize = OxygenPackSize::SMALL;
    Ref<GameObject> sprite;
    std::string signalType_String;
    bool _isCollected = false; // one contact only

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
