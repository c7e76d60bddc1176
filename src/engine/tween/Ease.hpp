#pragma once
// Easing curves for tweens. Evaluate maps the linear progress of a tween (0..1) to the eased
// progress; some curves leave 0..1 on the way (back, elastic) but all start at 0 and end at 1.
namespace maz {

enum class Ease {
    Linear,
    InQuad,
    OutQuad, // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

float Evaluate(Ease ease, float t);

} // namespace maz
