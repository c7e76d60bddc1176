#pragma once
// Water that blocks the way until a block is pushed into it.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"

#include <string>

namespace maz {

class AudioSource;
class GameObject;

class WaterComponent : public Component {
    MAZ_COMPONENT(WaterComponent, Component)
public:
    // (block, water)
    static ClassEvent<GameObject&, WaterComponent&>& OnBlockEnter();

    Ref<AudioSource> fillSound;
    Ref<GameObject> sprite;
    std::string filledSprite = "MAZ/Images/Pieces/water_filled"; // left on the floor where it was
    bool isFilled = false;

    void Fill();

    void OnCollisionEnter(GameObject& other) override;
};

} // namespace maz
