#pragma once

#include "engine/core/math/Vector.h"

/// Rotations in the left-handed world, in degrees: +90 about y turns forward (z) to right (x).
/// Compose and apply them with GLM's `*`. GLM's constructor takes w first.
namespace Engine::QuaternionMath {

inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

/// Turns about z, then x, then y, all of them fixed axes.
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
/// Undoes Euler; each angle is in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

/// The identity for an axis without direction.
Quaternion AngleAxis(float degrees, const Vector3& axis);
void ToAngleAxis(const Quaternion& rotation, float& degrees, Vector3& axis);
/// Points z along `forward`, with y as near to `up` as it can be. The identity for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0.0f, 1.0f, 0.0f});
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Inverse(const Quaternion& rotation);
/// The identity for a zero quaternion.
Quaternion Normalized(const Quaternion& rotation);

/// The least turn between the two, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
bool Approximately(const Quaternion& a, const Quaternion& b);

/// All of these take the short way round and give a unit quaternion.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace Engine::QuaternionMath
