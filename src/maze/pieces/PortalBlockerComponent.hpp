#pragma once
// The zone around a portal: while two or more travellers crowd it, the portal starts no countdown.
#include "engine/core/Component.hpp"

namespace maz {

class PortalBlockerComponent : public Component {
    MAZ_COMPONENT(PortalBlockerComponent, Component)
public:
    bool isBlocked = true;
    int objectCounter = 0;

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
};

} // namespace maz
