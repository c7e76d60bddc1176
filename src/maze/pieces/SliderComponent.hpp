#pragma once
// A hazard that sweeps back and forth; each new hit of its moving part costs the hero `damage`.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"

namespace maz {

class GameObject;
class Routine;

class SliderComponent : public Component {
    MAZ_COMPONENT(SliderComponent, Component)
public:
    static ClassEvent<SliderComponent&>& OnSliderDamage();

    float distance = 40;
    float duration = 1;
    float delay = 0;
    int damage = 10;
    Ref<GameObject> sprite;

    void SliderDamage() { OnSliderDamage().Raise(*this); }

    void Start() override;

private:
    Routine Run();
};

} // namespace maz
