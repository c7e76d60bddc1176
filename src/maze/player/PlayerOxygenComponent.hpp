#pragma once
// Oxygen on the hero (optional per level): walking uses it, sideways ten times more than up or down.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

namespace maz {

class TextMesh;

class PlayerOxygenComponent : public Component {
    MAZ_COMPONENT(PlayerOxygenComponent, Component)
public:
    static ClassEvent<>& OnOxygenEmpty();

    float _oxygenConsumption = 1;
    float currentOxygen = 100;
    Vec3 position;
    bool OxygenEmptyTriggerSent = false;
    Ref<TextMesh> oxygenText; // optional label over the hero: "O2 57"

    void CollectOxygen(OxygenPackSize size) { currentOxygen += static_cast<float>(static_cast<int>(size)); }

    void Awake() override;
    void Update() override;
};

} // namespace maz
