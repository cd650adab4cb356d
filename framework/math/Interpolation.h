#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace ZADidaz::Matht {

/// Mapped component by component.
template <class T>
concept Mappable = std::same_as<T, float> || std::same_as<T, Engine::Vector2> || std::same_as<T, Engine::Vector3>;

// The linear interpolations do not clamp. In a plane, the third axis of `value` is kept.

/// From [0, 1] to the out range.
template <Mappable T>
T LinearInterpolation01(T value, std::type_identity_t<T> outMin, std::type_identity_t<T> outMax) {
    return outMin + value * (outMax - outMin);
}

/// From the in range to [0, 1].
template <Mappable T>
T LinearInterpolation(T value, std::type_identity_t<T> inMin, std::type_identity_t<T> inMax) {
    return (value - inMin) / (inMax - inMin);
}

template <Mappable T>
T LinearInterpolation(T value, std::type_identity_t<T> inMin, std::type_identity_t<T> inMax,
                      std::type_identity_t<T> outMin, std::type_identity_t<T> outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

Engine::Vector3 LinearInterpolation01XY(Engine::Vector3 value, Engine::Vector3 outMin, Engine::Vector3 outMax);
Engine::Vector3 LinearInterpolationXY(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax);
Engine::Vector3 LinearInterpolationXY(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax,
                                      Engine::Vector3 outMin, Engine::Vector3 outMax);
Engine::Vector3 LinearInterpolation01XZ(Engine::Vector3 value, Engine::Vector3 outMin, Engine::Vector3 outMax);
Engine::Vector3 LinearInterpolationXZ(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax);
Engine::Vector3 LinearInterpolationXZ(Engine::Vector3 value, Engine::Vector3 inMin, Engine::Vector3 inMax,
                                      Engine::Vector3 outMin, Engine::Vector3 outMax);

/// A colour's channels go from [0, 1] to the out range. The RGB forms keep its alpha.
Engine::Color LinearInterpolation(Engine::Color color, float outMin, float outMax);
Engine::Color LinearInterpolation(Engine::Color color, Engine::Color outMin, Engine::Color outMax);
Engine::Color LinearInterpolationRGB(Engine::Color color, float outMin, float outMax);
Engine::Color LinearInterpolationRGB(Engine::Color color, Engine::Color outMin, Engine::Color outMax);

/// With a factor of its own for each axis, clamped to [0, 1].
Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, Engine::Vector2 f);
Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 f);

/// Where `f` lies in the range, or `subEpsilonMu` when the range is no wider than `epsilon`.
float GetMu(float min, float max, float f, float epsilon = 1e-8f, float subEpsilonMu = 0.0f);
/// The progress, in [0, 1], of a stretch of `t` that starts at `offset` and lasts `scale`.
float ComputeSubT(float t, float offset, float scale);
/// Cubic, between y1 and y2.
float Cerp(float y0, float y1, float y2, float y3, float mu);
/// Eases in and out along a sine.
float Slerp(float from, float to, float t);
float SmoothValue(float current, float wanted, float coefficient);
/// `max` wins when the limits cross.
float LimitValue(float value, float min, float max);

}  // namespace ZADidaz::Matht
