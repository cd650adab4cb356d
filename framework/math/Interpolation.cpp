/*
 * Maps values from one range to another and blends between them, for floats, vectors and colours.
 * The plane forms run the header's template on all three axes and then put back the axis outside
 * the plane. The colour forms lead to one formula, and the RGB ones restore the alpha afterwards.
 * The Lerp overloads clamp their factor first, because LinearInterpolation01 would extrapolate.
 */
#include "framework/math/Interpolation.h"

#include "engine/core/math/Mathf.h"
#include "framework/math/PerAxis.h"

namespace ZADidaz::Matht {

Engine::Vector3 LinearInterpolation01XY(Engine::Vector3 value, Engine::Vector3 outMin, Engine::Vector3 outMax) {
    return WithXYOf(value, LinearInterpolation01(value, outMin, outMax));
}

Engine::Vector3 LinearInterpolationXY(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax) {
    // The division runs on z as well and its result is dropped, so equal limits on z do no harm
    // here.
    return WithXYOf(value, LinearInterpolation(value, inMin, inMax));
}

Engine::Vector3 LinearInterpolationXY(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax,
                                      Engine::Vector3 outMin, Engine::Vector3 outMax) {
    return WithXYOf(value, LinearInterpolation(value, inMin, inMax, outMin, outMax));
}

Engine::Vector3 LinearInterpolation01XZ(Engine::Vector3 value, Engine::Vector3 outMin, Engine::Vector3 outMax) {
    return WithXZOf(value, LinearInterpolation01(value, outMin, outMax));
}

Engine::Vector3 LinearInterpolationXZ(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax) {
    return WithXZOf(value, LinearInterpolation(value, inMin, inMax));
}

Engine::Vector3 LinearInterpolationXZ(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax,
                                      Engine::Vector3 outMin, Engine::Vector3 outMax) {
    return WithXZOf(value, LinearInterpolation(value, inMin, inMax, outMin, outMax));
}

Engine::Color LinearInterpolation(Engine::Color color, float outMin, float outMax) {
    return LinearInterpolation(color, Engine::Color::White() * outMin, Engine::Color::White() * outMax);
}

Engine::Color LinearInterpolation(Engine::Color color, Engine::Color outMin, Engine::Color outMax) {
    return outMin + color * (outMax - outMin);
}

Engine::Color LinearInterpolationRGB(Engine::Color color, float outMin, float outMax) {
    return LinearInterpolation(color, outMin, outMax).WithAlpha(color.a);
}

Engine::Color LinearInterpolationRGB(Engine::Color color, Engine::Color outMin, Engine::Color outMax) {
    return LinearInterpolation(color, outMin, outMax).WithAlpha(color.a);
}

Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, Engine::Vector2 f) {
    return LinearInterpolation01(glm::clamp(f, 0.0f, 1.0f), from, to);
}

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 f) {
    return LinearInterpolation01(glm::clamp(f, 0.0f, 1.0f), from, to);
}

float GetMu(float min, float max, float f, float epsilon, float subEpsilonMu) {
    // The width is taken as a magnitude, so a reversed range works too: min 10, max 0 and f 4 give
    // 0.6. The result is not clamped.
    return std::abs(max - min) <= epsilon ? subEpsilonMu : LinearInterpolation(f, min, max);
}

float ComputeSubT(float t, float offset, float scale) {
    return Engine::Mathf::Clamp01((t - offset) / scale);
}

// Passes through y1 at mu 0 and y2 at mu 1, with slopes y2 - y0 and y3 - y1 there, so neighbouring
// stretches join smoothly.
float Cerp(float y0, float y1, float y2, float y3, float mu) {
    const float cube = y3 - y2 - y0 + y1;
    const float square = y0 - y1 - cube;
    const float muSquared = mu * mu;
    return cube * mu * muSquared + square * muSquared + (y2 - y0) * mu + y1;
}

float Slerp(float from, float to, float t) {
    // A t of 0.25 becomes about 0.146, while 0.5 stays 0.5.
    const float eased = (std::sin((Engine::Mathf::Clamp01(t) - 0.5f) * Engine::Mathf::PI) + 1.0f) / 2.0f;
    return Engine::Mathf::Lerp(from, to, eased);
}

float SmoothValue(float current, float wanted, float coefficient) {
    return Engine::Mathf::LerpUnclamped(current, wanted, coefficient);
}

float LimitValue(float value, float min, float max) {
    // The upper limit is applied last: value 5 with min 8 and max 3 gives 3.
    return std::min(std::max(value, min), max);
}

}  // namespace ZADidaz::Matht
