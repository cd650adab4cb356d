#pragma once

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector.h"
#include "framework/math/Planes.h"

/// The templates serve vectors of two, three and four components. The angles are those of Matht.
namespace ZADidaz::EngineExtensions {

/// Zero for a vector that is next to zero.
Engine::Vector2 NormalizedSafe(Engine::Vector2 v, bool logError = false);
Engine::Vector3 NormalizedSafe(Engine::Vector3 v, bool logError = false);
Engine::Vector4 NormalizedSafe(Engine::Vector4 v, bool logError = false);

/// The unit vector's part in that plane, given a quarter turn.
Engine::Vector3 NormalXZ(Engine::Vector3 v);
Engine::Vector3 NormalXY(Engine::Vector3 v);
Engine::Vector3 NormalYZ(Engine::Vector3 v);

float ToDeg(Engine::Vector2 v);
float ToRad(Engine::Vector2 v);
float ToDegXY(Engine::Vector3 v);
float ToRadXY(Engine::Vector2 v);
float ToDegXZ(Engine::Vector3 v);
float ToRadXZ(Engine::Vector3 v);
Engine::Vector2 RotateDeg(Engine::Vector2 v, float angle);
Engine::Vector2 RotateRad(Engine::Vector2 v, float angle);

/// The unit vector at that angle.
Engine::Vector2 ToDegVector2(float angle);
Engine::Vector2 ToRadVector2(float angle);
Engine::Vector3 ToDegVector3XY(float angle);
Engine::Vector3 ToRadVector3XY(float angle);
Engine::Vector3 ToDegVector3XZ(float angle);
Engine::Vector3 ToRadVector3XZ(float angle);

/// Both compare component by component.
template <class Vector>
bool MoreOrLessEquals(Vector a, Vector b, float precision) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector(precision)));
}

template <class Vector>
bool Approximately(Vector a, Vector b) {
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (!Engine::Mathf::Approximately(a[axis], b[axis])) {
            return false;
        }
    }
    return true;
}

template <class Vector>
Vector NoX(Vector v) {
    v.x = 0.0f;
    return v;
}

template <class Vector>
Vector NoY(Vector v) {
    v.y = 0.0f;
    return v;
}

template <class Vector>
Vector NoZ(Vector v) {
    v.z = 0.0f;
    return v;
}

inline Engine::Vector4 NoW(Engine::Vector4 v) {
    v.w = 0.0f;
    return v;
}

template <class Vector>
Vector Multiply(Vector a, Vector b) {
    return a * b;
}

}  // namespace ZADidaz::EngineExtensions
