/*
 * Moves a float toward its target by a curve-given share, and compares floats within a fixed or
 * relative tolerance.
 */
#include "game/smoothing/FloatSmoothWithCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel {

float FloatSmoothWithCurve::Smooth(float current, float target, const Engine::AnimationCurve& curve, float smoothTime,
                                   float deltaTime) {
    if (std::abs(current - target) <= 0.01f) {
        return target;
    }
    // With deltaTime 0.02 and smoothTime 0.5 the curve is read at 0.04.
    const float share = std::clamp(curve.Evaluate(deltaTime / smoothTime), 0.0f, 1.0f);
    return current + (target - current) * share;
}

bool FloatSmoothWithCurve::FastApproximately(float a, float b, float threshold) {
    if (threshold > 0.0f) {
        return std::abs(a - b) <= threshold;
    }
    const float scale = std::max(std::abs(a), std::abs(b));
    // The denormal floor keeps the bound above zero, so two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace Quorvel
