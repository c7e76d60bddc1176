#pragma once
// The shared button feedback: a press grows the button to 1.1 in 0.3 s and brings it back to 1 in
// 0.2 s (0.5 s in all). Popups attach the pressed button's action with OnComplete, so the action
// runs when the pulse ends. The tweens use the tweening library's default ease.
#include "engine/tween/Tween.hpp"

#include <functional>

namespace maz {

class GameObject;

class UIAnimationHelper {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float GrowSeconds = 0.3f;
    static constexpr float ShrinkSeconds = 0.2f;

    // The press pulse on the button's transform, already running.
    static SequenceHandle AnimateButton(GameObject* button);
    // Sets the sequence's completion callback (replacing any earlier one); returns the sequence.
    static SequenceHandle OnComplete(SequenceHandle sequence, std::function<void()> callback);
    // The same two-step pulse. `loops` is not applied: callers loop the returned sequence
    // themselves (SetLoops(5, LoopType::Yoyo), SetLoops(-1)).
    static SequenceHandle AnimatePulsate(GameObject* target, int loops = -1);
};

} // namespace maz
