#pragma once
// The mission button on the maze canvas (tag "DailyMissionButton"): the number of finished
// missions waiting on a red badge, and a dot that keeps bobbing while there are any.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/tween/Tween.hpp"

namespace maz {

class GameObject;
class Text;

class DailyMissionButtonComponent : public Component {
    MAZ_COMPONENT(DailyMissionButtonComponent, Component)
public:
    Ref<Text> amount;
    Ref<GameObject> redDot;
    Ref<GameObject> dot; // bobs to local y 25 and back, 3 s each way

    void UpdateMissions(int missionAmount);
    bool bobbing() const { return _bob.IsActive(); }

    void Awake() override;

private:
    TweenHandle _bob;
    float _dotRestY = 0;
};

} // namespace maz
