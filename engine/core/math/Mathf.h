#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

/// Single-precision scalar helpers. Angles are in degrees unless a name says otherwise.
namespace Engine::Mathf {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float: too small to serve as a tolerance.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp it accepts crossed limits: the lower one is tested first.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

/// Drops the fraction. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer SaturateToInt(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value <= static_cast<Real>(Limits::min())) {
        return Limits::min();
    }
    if (value >= static_cast<Real>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}

/// The sum, or the nearest limit when it would not fit: counts read from a save add up without wrapping round.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
    return std::nearbyint(value);
}

/// Rounds to a number of decimals, halves to even.
double RoundHalfEven(double value, int decimals);

/// These three saturate; RoundToInt takes halves to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// How much of a spring's offset is left after `x` time constants: a rational approximation of exp(-x).
float SpringDecay(float x);

bool IsPowerOfTwo(int value);
int NextPowerOfTwo(int value);
float GammaToLinear(float value);
float LinearToGamma(float value);

}  // namespace Engine::Mathf
