/*
 * Normalizes vectors with a guard against zero length and converts between vectors and angles. The
 * guard is shared by the three vector sizes and also feeds the plane normals, while the angle
 * functions hand their work to Matht. What is decided here is the axis that angle zero stands for.
 */
#include "framework/extensions/VectorExtensions.h"

#include "engine/core/math/VectorMath.h"
#include "framework/log/QBLog.h"
#include "framework/math/Angles.h"

namespace ZADidaz::EngineExtensions {
namespace {

template <class Vector>
Vector NormalizeOrComplain(Vector v, bool logError, const char* complaint) {
    // The limit applies to the squared length, so it lies at a length of about 0.00003. A length
    // of 0.00001 squares to 1e-10 and gives zero, and so does a NaN, since its comparison is
    // false.
    if (Engine::VectorMath::SqrMagnitude(v) > 1e-9f) {
        return Engine::VectorMath::Normalized(v);
    }
    if (logError) {
        QBLog::Log("Error", complaint);
    }
    return Vector(0.0f);
}

}  // namespace

Engine::Vector2 NormalizedSafe(Engine::Vector2 v, bool logError) {
    return NormalizeOrComplain(v, logError, " Trying to normalize a Vector2.zero!");
}

Engine::Vector3 NormalizedSafe(Engine::Vector3 v, bool logError) {
    return NormalizeOrComplain(v, logError, " Trying to normalize Vector3.zero!");
}

Engine::Vector4 NormalizedSafe(Engine::Vector4 v, bool logError) {
    return NormalizeOrComplain(v, logError, " Trying to normalize Vector4.zero!");
}

Engine::Vector3 NormalXZ(Engine::Vector3 v) {
    // Normalizing comes before the projection, so the result is shorter than one when the vector
    // leaves the plane: (0, 3, 4) becomes (0, 0.6, 0.8), whose XZ part has length 0.8.
    return ToVector3XZ(Matht::Perp(XZ(NormalizedSafe(v))));
}

Engine::Vector3 NormalXY(Engine::Vector3 v) {
    return ToVector3XY(Matht::Perp(XY(NormalizedSafe(v))));
}

Engine::Vector3 NormalYZ(Engine::Vector3 v) {
    return ToVector3YZ(Matht::Perp(YZ(NormalizedSafe(v))));
}

float ToDeg(Engine::Vector2 v) {
    return Matht::GetRotationDeg(v);
}

float ToRad(Engine::Vector2 v) {
    return Matht::GetRotationRad(v);
}

float ToDegXY(Engine::Vector3 v) {
    return Matht::GetRotationDegXY(v);
}

float ToRadXY(Engine::Vector2 v) {
    return Matht::GetRotationRadXY(ToVector3XY(v));
}

float ToDegXZ(Engine::Vector3 v) {
    return Matht::GetRotationDegXZ(v);
}

float ToRadXZ(Engine::Vector3 v) {
    return Matht::GetRotationRadXZ(v);
}

Engine::Vector2 RotateDeg(Engine::Vector2 v, float angle) {
    return Matht::RotateDeg(v, angle);
}

Engine::Vector2 RotateRad(Engine::Vector2 v, float angle) {
    return Matht::RotateRad(v, angle);
}

Engine::Vector2 ToDegVector2(float angle) {
    // Angle zero is the x axis here and in the XY versions.
    return Matht::RotateDeg({1.0f, 0.0f}, angle);
}

Engine::Vector2 ToRadVector2(float angle) {
    return Matht::RotateRad({1.0f, 0.0f}, angle);
}

Engine::Vector3 ToDegVector3XY(float angle) {
    return Matht::RotateDegXY(Engine::VectorMath::Right, angle);
}

Engine::Vector3 ToRadVector3XY(float angle) {
    return Matht::RotateRadXY(Engine::VectorMath::Right, angle);
}

Engine::Vector3 ToDegVector3XZ(float angle) {
    // In the XZ plane angle zero is Forward, not Right.
    return Matht::RotateDegXZ(Engine::VectorMath::Forward, angle);
}

Engine::Vector3 ToRadVector3XZ(float angle) {
    return Matht::RotateRadXZ(Engine::VectorMath::Forward, angle);
}

}  // namespace ZADidaz::EngineExtensions
