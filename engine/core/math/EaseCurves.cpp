#include "engine/core/math/EaseCurves.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::EaseCurves {
namespace {

constexpr int c_Samples = 32;

/// Samples f over [0, 1] into keys whose tangents are the slopes of f, so that the Hermite segments follow it.
AnimationCurve Sample(const std::function<float(float)>& f, float scale, float offset) {
    AnimationCurve curve;
    constexpr float c_Step = 1.0f / c_Samples;
    constexpr float c_Probe = 1e-3f;
    for (int i = 0; i <= c_Samples; ++i) {
        const float t = static_cast<float>(i) * c_Step;
        const float before = std::max(t - c_Probe, 0.0f);
        const float after = std::min(t + c_Probe, 1.0f);
        const float slope = (f(after) - f(before)) / (after - before) * scale;
        curve.keys.push_back({t, offset + f(t) * scale, slope, slope});
    }
    return curve;
}

/// The y of a cubic Bezier with x and y control points, at the x given.
float BezierAt(float x, const float (&xs)[4], const float (&ys)[4]) {
    const auto at = [](const float(&p)[4], float u) {
        const float v = 1.0f - u;
        return v * v * v * p[0] + 3 * v * v * u * p[1] + 3 * v * u * u * p[2] + u * u * u * p[3];
    };
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 40; ++i) {
        const float middle = (low + high) / 2;
        if (at(xs, middle) < x) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return at(ys, (low + high) / 2);
}

float BumpAt(float t) {
    static constexpr float c_X[4] = {0.0f, 0.12f, 0.38f, 0.5f};
    static constexpr float c_Y[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    return BezierAt(t <= 0.5f ? t : 1.0f - t, c_X, c_Y);
}

}  // namespace

AnimationCurve FromEase(Ease ease, float scale, float offset) {
    return Sample([ease](float t) { return Easing::Evaluate(ease, t); }, scale, offset);
}

AnimationCurve Bump(float scale, float offset) {
    return Sample(BumpAt, scale, offset);
}

}  // namespace Engine::EaseCurves
