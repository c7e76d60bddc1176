#pragma once
// The wait bar under a portal: its child "Bar" is scaled in x to the time left.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class GameObject;

class PortalTimeBarComponent : public Component {
    MAZ_COMPONENT(PortalTimeBarComponent, Component)
public:
    Ref<GameObject> bar;

    void SetSize(float sizeNormalized);

    void Awake() override;
};

} // namespace maz
