/*
 * Measures angles and turns vectors in the plane and in space. The degree forms of GetRotation and
 * Rotate convert and call the radian forms, which reduce to one arc cosine or one 2D rotation. XZ
 * passes z as the first coordinate and x as the second, in measuring as in rotating, so both agree
 * on what a heading is.
 */
#include "framework/math/Angles.h"

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/VectorMath.h"
#include "framework/math/Geometry.h"

namespace ZADidaz::Matht {
namespace {

constexpr float c_LeastSquaredLength = 0.001f;

float SignedArcCosine(float cosine, float side) {
    // Rounding can push a cosine just past 1, where acos gives NaN.
    return std::acos(Engine::Mathf::Clamp(cosine, -1.0f, 1.0f)) * Engine::Mathf::Sign(side);
}

}  // namespace

float AngleBetweenSegments(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2) {
    return Engine::VectorMath::Angle(end1 - start1, end2 - start2);
}

float ComputeOrientedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 up) {
    const float angle = Engine::VectorMath::Angle(from, to);
    const Engine::Vector3 normal = glm::cross(from, to);
    // Opposite vectors have no normal either; without this test the sign would be 0 and turn their
    // 180 into 0.
    const bool parallel = Engine::VectorMath::SqrMagnitude(normal) < 1e-10f;
    return parallel ? angle : angle * glm::sign(glm::dot(up, normal));
}

float ComputeOrientedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    const float angle = Engine::VectorMath::Angle(from, to);
    // A positive determinant means that `to` lies counter-clockwise: from (1, 0) to (0, 1) gives
    // 360 - 90 = 270.
    return Determinant(from, to) > 0.0f ? 360.0f - angle : angle;
}

float SmoothAngle(float start, float target, float coefficient) {
    const float delta = target - start;
    // From 350 to 10 the candidates are -340, 20 and -700, so half the way is 350 + 10, which
    // wraps to 0. One extra turn is enough while the angles are less than 540 apart.
    const float shortest =
        std::ranges::min({delta, delta + 360.0f, delta - 360.0f}, {}, [](float turn) { return std::abs(turn); });
    float angle = start + shortest * coefficient;
    LimitAngleRange360(angle);
    return angle;
}

void LimitAngleRange360(float& angle) {
    // fmod keeps the sign: -30 stays -30 here and becomes 330 below.
    angle = std::fmod(angle, 360.0f);
    if (angle < 0.0f) {
        // The sum rounds to 360 for an angle just below 0.
        angle = std::fmod(angle + 360.0f, 360.0f);
    }
}

float GetRotationRad(Engine::Vector2 v) {
    return GetRotationRadXY(Engine::Vector3(v, 0.0f));
}

float GetRotationDeg(Engine::Vector2 v) {
    return GetRotationRad(v) * Engine::Mathf::Rad2Deg;
}

float GetRotationRadXY(Engine::Vector3 v) {
    if (Engine::VectorMath::SqrMagnitude(v) < c_LeastSquaredLength) {
        return 0.0f;
    }
    // The length includes z, so (1, 1, 1) gives about 54.7 degrees and not 45.
    return SignedArcCosine(v.x / glm::length(v), v.y);
}

float GetRotationDegXY(Engine::Vector3 v) {
    return GetRotationRadXY(v) * Engine::Mathf::Rad2Deg;
}

float GetRotationRadXZ(Engine::Vector3 v) {
    if (Engine::VectorMath::SqrMagnitude(v) < c_LeastSquaredLength) {
        return 0.0f;
    }
    const Engine::Vector2 level = Engine::VectorMath::Normalized(Engine::Vector2(v.z, v.x));
    return SignedArcCosine(level.x, level.y);
}

float GetRotationDegXZ(Engine::Vector3 v) {
    return GetRotationRadXZ(v) * Engine::Mathf::Rad2Deg;
}

Engine::Vector2 RotateRad(Engine::Vector2 v, float angle) {
    return v * std::cos(angle) + Perp(v) * std::sin(angle);
}

Engine::Vector2 RotateDeg(Engine::Vector2 v, float angle) {
    return RotateRad(v, angle * Engine::Mathf::Deg2Rad);
}

Engine::Vector3 RotateRadXY(Engine::Vector3 v, float angle) {
    return {RotateRad(Engine::Vector2(v), angle), 0.0f};
}

Engine::Vector3 RotateDegXY(Engine::Vector3 v, float angle) {
    return RotateRadXY(v, angle * Engine::Mathf::Deg2Rad);
}

Engine::Vector3 RotateRadXZ(Engine::Vector3 v, float angle) {
    // (0, 0, 1) turned by 90 degrees goes in as (1, 0), comes out as (0, 1) and ends as (1, 0, 0).
    const Engine::Vector2 turned = RotateRad({v.z, v.x}, angle);
    return {turned.y, 0.0f, turned.x};
}

Engine::Vector3 RotateDegXZ(Engine::Vector3 v, float angle) {
    return RotateRadXZ(v, angle * Engine::Mathf::Deg2Rad);
}

Engine::Vector3 RotateVector(Engine::Vector3 v, Engine::Vector3 axis, float angle) {
    return Engine::QuaternionMath::AngleAxis(angle, axis) * v;
}

void RotateVector(Engine::Vector3* v, Engine::Vector3 axis, float angle) {
    *v = RotateVector(*v, axis, angle);
}

Engine::Vector2 Perp(Engine::Vector2 v) {
    return {-v.y, v.x};
}

}  // namespace ZADidaz::Matht
