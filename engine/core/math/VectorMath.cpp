/*
 * Adds projections, turns, damping and matrix helpers to the templates of the header. Normalized
 * gives exactly Zero for a vector without direction, and the functions test for that to choose a
 * fallback instead of dividing by zero. SlerpUnclamped and RotateTowards treat direction and
 * length apart: TurnDirection gives a unit vector, which they scale. SmoothDamp keeps its state in
 * the caller's `velocity`, to be passed again on the next step.
 */
#include "engine/core/math/VectorMath.h"

#include "engine/core/math/QuaternionMath.h"

namespace Engine::VectorMath {
namespace {

// Turns `from` by `degrees` in the plane of the two and returns a unit vector. Callers rule out
// vectors without direction first.
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float degrees) {
    Vector3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel or opposite directions span no plane. For opposite ones any perpendicular axis
    // leads to the target; for parallel ones the callers' angle is about 0.
    if (axis == Zero) {
        axis = AnyPerpendicular(from);
    }
    return QuaternionMath::AngleAxis(degrees, axis) * Normalized(from);
}

}  // namespace

float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only decides the sign; the angle is the full one between the vectors, not the one
    // seen along the axis.
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Project(const Vector3& value, const Vector3& onto) {
    const float squared = SqrMagnitude(onto);
    // Dividing by the squared length spares `onto` from being a unit vector: (3, 4, 0) onto (2, 0,
    // 0) is 6 * 2 / 4 = 3 along x.
    return squared > 0.0f ? onto * glm::dot(value, onto) / squared : Zero;
}

Vector3 ProjectOnPlane(const Vector3& value, const Vector3& normal) {
    return value - Project(value, normal);
}

Vector3 AnyPerpendicular(const Vector3& value) {
    const Vector3 direction = Normalized(value);
    if (direction == Zero) {
        return Up;
    }
    // Crossing with an axis far enough from `direction` keeps the product's length at about 0.7 or
    // more, so normalising it is accurate.
    return Normalized(glm::cross(std::abs(direction.z) < 0.7f ? Forward : Right, direction));
}

void OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = Normalized(normal);
    if (normal == Zero) {
        normal = Right;
    }
    // The normal must be final by now, as the tangent gives up its part along it.
    tangent = Normalized(ProjectOnPlane(tangent, normal));
    if (tangent == Zero) {
        tangent = AnyPerpendicular(normal);
    }
}

void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    const Vector3 third = glm::cross(normal, tangent);
    // The old binormal only chooses the side, so the handedness of the three is kept.
    binormal = third * Mathf::Sign(glm::dot(third, binormal));
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    return SlerpUnclamped(from, to, Mathf::Clamp01(t));
}

Vector3 SlerpUnclamped(const Vector3& from, const Vector3& to, float t) {
    if (Normalized(from) == Zero || Normalized(to) == Zero) {
        return LerpUnclamped(from, to, t);
    }
    // From (1, 0, 0) to (0, 3, 0) at t = 0.5: a turn of 45 degrees and length 2, so about (1.41,
    // 1.41, 0).
    return TurnDirection(from, to, Angle(from, to) * t) * Mathf::LerpUnclamped(glm::length(from), glm::length(to), t);
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLengthChange) {
    if (Normalized(current) == Zero || Normalized(target) == Zero) {
        return MoveTowards(current, target, maxLengthChange);
    }
    // The turn stops at the target's direction. Turn and length have separate limits, so one can
    // arrive before the other.
    const float degrees = std::min(Angle(current, target), maxRadians * Mathf::Rad2Deg);
    const float length = Mathf::MoveTowards(glm::length(current), glm::length(target), maxLengthChange);
    return TurnDirection(current, target, degrees) * length;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float frequency = 2.0f / smoothTime;
    const float decay = Mathf::SpringDecay(frequency * deltaTime);
    // Limiting the offset limits the speed: the spring then pulls towards `current - offset`, a
    // point nearer than the target.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + frequency * offset) * deltaTime;
    const Vector3 next = (current - offset) + (offset + drift) * decay;

    // Positive when `next` lies beyond the target as seen from `current`: from 0 to 10, a step to
    // 10.5 gives 10 * 0.5. It then stops at the target.
    const bool overshot = glm::dot(target - current, next - target) > 0.0f;
    if (overshot) {
        velocity = Zero;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return next;
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    Vector3 speed(velocity, 0.0f);
    const Vector3 next =
        SmoothDamp(Vector3(current, 0.0f), Vector3(target, 0.0f), speed, smoothTime, maxSpeed, deltaTime);
    velocity = Vector2(speed);
    return Vector2(next);
}

Matrix4x4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns scales along the object's own axes, before the rotation; the position
    // stays unscaled.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1.0f);
    return matrix;
}

Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point) {
    const Vector4 result = matrix * Vector4(point, 1.0f);
    return Vector3(result) / result.w;
}

Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& direction) {
    // With w = 0 the translation drops out, but scale still changes the length.
    return Vector3(matrix * Vector4(direction, 0.0f));
}

}  // namespace Engine::VectorMath
