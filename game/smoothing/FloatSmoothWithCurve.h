#pragma once

#include "engine/core/math/AnimationCurve.h"

namespace Quorvel {

/// Smoothing by a curve that gives, for the share of the smoothing time that a frame takes, the share of the
/// remaining distance that the frame covers. Stateless; any thread.
class FloatSmoothWithCurve {
public:
    /// The target once within 0.01 of it; the curve's answer is clamped to [0, 1].
    static float Smooth(float current, float target, const Engine::AnimationCurve& curve, float smoothTime,
                        float deltaTime);

    /// Within `threshold` when it is positive; else within a millionth of the larger magnitude.
    static bool FastApproximately(float a, float b, float threshold);
};

}  // namespace Quorvel
