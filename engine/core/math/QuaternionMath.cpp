/*
 * Builds rotations from angles, axes and directions, reads angles back out of them, and blends
 * between them. Directions pass through VectorMath::Normalized, which turns a vector too short to
 * have a direction into exactly zero, so the tests against Zero can be exact. The clamped blends
 * limit t and hand over to the unclamped ones, which normalise their result.
 */
#include "engine/core/math/QuaternionMath.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/math/VectorMath.h"

namespace Engine::QuaternionMath {
namespace {

// Between unit quaternions this dot is a turn of about 0.16 degrees; as the cosine between two
// directions it is about 0.08 degrees.
constexpr float c_SameRotationDot = 1.0f - 1e-6f;

float ToPositiveDegrees(double radians) {
    // Rounding noise just below zero must read as 0, not as 360.
    constexpr float c_Noise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -c_Noise ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    // The rightmost factor acts first, so the product lists the turns backwards.
    return AngleAxis(degrees.y, VectorMath::Up) * AngleAxis(degrees.x, VectorMath::Right) *
           AngleAxis(degrees.z, VectorMath::Forward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so the pitch stays within 90 degrees of the horizon: Euler(100,
    // 0, 0) comes back as about (80, 180, 180), which is the same rotation.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, heading and roll are one turn: it is reported as the heading.
    if (level < 1e-5) {
        return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    }
    // Both y components carry the cosine of the pitch, positive here, as a factor, so it cancels
    // out of the roll.
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 direction = VectorMath::Normalized(axis);
    return direction == VectorMath::Zero ? Identity : glm::angleAxis(degrees * Mathf::Deg2Rad, direction);
}

void ToAngleAxis(const Quaternion& rotation, float& degrees, Vector3& axis) {
    const Quaternion unit = Normalized(rotation);
    const Vector3 imaginary(unit.x, unit.y, unit.z);
    const float sine = glm::length(imaginary);
    // A negative w gives a turn above 180 degrees: w = -0.5 gives 240. The turn is not shortened.
    degrees = 2.0f * std::atan2(sine, unit.w) * Mathf::Rad2Deg;
    axis = sine > 0.0f ? imaginary / sine : VectorMath::Right;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = VectorMath::Normalized(forward);
    const Vector3 x = VectorMath::Normalized(glm::cross(up, z));
    // Zero when `forward` is zero or parallel to `up`: then `up` cannot settle the roll, and the
    // least turn from z is taken.
    if (x == VectorMath::Zero) {
        return FromToRotation(VectorMath::Forward, z);
    }
    return Normalized(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = VectorMath::Normalized(from);
    const Vector3 b = VectorMath::Normalized(to);
    const float cosine = glm::dot(a, b);
    // Near opposite directions both parts of the sum below vanish and leave no axis, so any
    // perpendicular one serves for the half turn.
    if (cosine < -c_SameRotationDot) {
        return AngleAxis(180.0f, VectorMath::AnyPerpendicular(a));
    }
    // This is the half-angle quaternion, only scaled: right to up gives w = 1, z = 1, which
    // normalises to 90 degrees about z.
    return Normalized(Quaternion(1.0f + cosine, glm::cross(a, b)));
}

Quaternion Inverse(const Quaternion& rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quaternion Normalized(const Quaternion& rotation) {
    return glm::normalize(rotation);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = std::abs(glm::dot(a, b));
    // The cut-off also keeps a dot that rounding pushed above 1 out of acos, which would give NaN.
    // RotateTowards relies on the exact 0.
    return cosine > c_SameRotationDot ? 0.0f : 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
}

bool Approximately(const Quaternion& a, const Quaternion& b) {
    return std::abs(glm::dot(a, b)) > c_SameRotationDot;
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // q and -q are the same rotation. Without the sign, blending such a pair halfway would cancel
    // to zero.
    return Normalized(from * (1.0f - t) + to * (t * Mathf::Sign(glm::dot(from, to))));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpUnclamped(from, to, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. The test for 0 prevents a division by
    // zero.
    return angle == 0.0f ? to : SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Engine::QuaternionMath
