#pragma once
// Marks the match camera so that the match scene can find it; no behaviour.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class MatchSceneComponent;

class MatchCameraComponent : public Component {
    MAZ_COMPONENT(MatchCameraComponent, Component)
public:
    Ref<MatchSceneComponent> matchSceneComponent;
};

} // namespace maz
