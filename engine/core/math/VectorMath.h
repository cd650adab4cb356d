#pragma once

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector.h"

/// What GLM lacks or leaves undefined at zero length. For dot, cross, length and distance use GLM itself.
/// Angles are in degrees. The templates serve Vector2, Vector3 and Vector4.
namespace Engine::VectorMath {

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

/// A vector shorter than this has no direction.
inline constexpr float c_Tolerance = 1e-5f;

template <typename Vector>
float SqrMagnitude(const Vector& value) {
    return glm::dot(value, value);
}

/// Zero for a vector without direction.
template <typename Vector>
Vector Normalized(const Vector& value) {
    const float length = glm::length(value);
    return length > c_Tolerance ? value / length : Vector(0.0f);
}

/// Closer together than the tolerance; GLM's == is exact.
template <typename Vector>
bool Approximately(const Vector& a, const Vector& b) {
    return SqrMagnitude(a - b) < c_Tolerance * c_Tolerance;
}

template <typename Vector>
Vector LerpUnclamped(const Vector& from, const Vector& to, float t) {
    return from + (to - from) * t;
}

template <typename Vector>
Vector Lerp(const Vector& from, const Vector& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

template <typename Vector>
Vector ClampMagnitude(const Vector& value, float maxLength) {
    const float length = glm::length(value);
    return length > maxLength && length > 0.0f ? value / length * maxLength : value;
}

template <typename Vector>
Vector MoveTowards(const Vector& current, const Vector& target, float maxDistance) {
    const float distance = glm::distance(current, target);
    if (distance == 0.0f || distance <= maxDistance) {
        return target;
    }
    return current + (target - current) / distance * maxDistance;
}

/// Unsigned, in [0, 180]; 0 when either is zero.
template <typename Vector>
float Angle(const Vector& from, const Vector& to) {
    const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    return std::acos(Mathf::Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

/// Positive from x towards y.
float SignedAngle(const Vector2& from, const Vector2& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Vector3 Project(const Vector3& value, const Vector3& onto);
Vector3 ProjectOnPlane(const Vector3& value, const Vector3& normal);
/// Some unit vector at a right angle to the given one.
Vector3 AnyPerpendicular(const Vector3& value);
/// Makes them unit vectors at right angles; the first keeps its direction.
void OrthoNormalize(Vector3& normal, Vector3& tangent);
void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
/// Turns the direction and interpolates the length.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);
/// The same past the ends: beyond 1 it turns on past `to`, below 0 back past `from`.
Vector3 SlerpUnclamped(const Vector3& from, const Vector3& to, float t);
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLengthChange);

/// See Mathf::SmoothDamp.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

/// Scales, then rotates, then translates.
Matrix4x4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
/// Divides by w, so it serves projections too.
Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point);
Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& direction);

}  // namespace Engine::VectorMath
