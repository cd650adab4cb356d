#pragma once

namespace Engine {

/// After Linear, each family comes as In, Out and InOut.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {

/// Maps progress, clamped to [0, 1], to eased progress: exactly 0 and 1 at the ends. Back and Elastic overshoot
/// between.
float Evaluate(Ease ease, float t);

}  // namespace Easing
}  // namespace Engine
