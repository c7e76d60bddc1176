/*
 * Maps a tween's progress to eased progress by passing it to the matching tweeny curve, run from 0
 * to 1.
 */
#include "engine/tween/Ease.hpp"

#include <easing.h>

namespace maz {

float Evaluate(Ease ease, float t) {
    // Progress outside the range is clamped, and both ends are returned exactly, whatever rounding
    // a curve formula has.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        // The arguments are position, start value and end value. At t = 0.5 this gives 0.25, while
        // the Out version gives 0.75.
        return E::quadraticInEasing::run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
        return E::quadraticOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
        return E::quadraticInOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InCubic:
        return E::cubicInEasing::run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
        return E::cubicOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
        return E::cubicInOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InSine:
        return E::sinusoidalInEasing::run(t, 0.0f, 1.0f);
    case Ease::OutSine:
        return E::sinusoidalOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
        return E::sinusoidalInOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InBack:
        // Dips below 0 first, to about -0.09 at t = 0.5, so callers must accept values outside
        // 0..1.
        return E::backInEasing::run(t, 0.0f, 1.0f);
    case Ease::OutBack:
        return E::backOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InOutBack:
        return E::backInOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InBounce:
        return E::bounceInEasing::run(t, 0.0f, 1.0f);
    case Ease::OutBounce:
        return E::bounceOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InOutBounce:
        return E::bounceInOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InElastic:
        return E::elasticInEasing::run(t, 0.0f, 1.0f);
    case Ease::OutElastic:
        return E::elasticOutEasing::run(t, 0.0f, 1.0f);
    case Ease::InOutElastic:
        return E::elasticInOutEasing::run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

} // namespace maz
