/*
 * Both public pulse functions return the handle of the same two-step scale sequence, so a caller
 * can pass the result straight to OnComplete.
 */
#include "engine/ui/UIAnimationHelper.hpp"

#include "engine/core/GameObject.hpp"

namespace maz {

namespace {

SequenceHandle Pulse(GameObject* target) {
    SequenceHandle sequence = Tween::Sequence(target);
    // The second step scales to an absolute 1, not to the scale the target had before the pulse.
    sequence.Append(Tween::Scale(target, UIAnimationHelper::PulseScale, UIAnimationHelper::GrowSeconds))
        .Append(Tween::Scale(target, 1.0f, UIAnimationHelper::ShrinkSeconds));
    return sequence;
}

} // namespace

SequenceHandle UIAnimationHelper::AnimateButton(GameObject* button) {
    return Pulse(button);
}

SequenceHandle UIAnimationHelper::OnComplete(SequenceHandle sequence, std::function<void()> callback) {
    sequence.OnComplete(std::move(callback));
    return sequence;
}

SequenceHandle UIAnimationHelper::AnimatePulsate(GameObject* target, int /*loops*/) {
    return Pulse(target);
}

} // namespace maz
