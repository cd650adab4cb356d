#pragma once

#include "engine/core/math/Vector.h"

/// Angles are in degrees unless the name says Rad. In 2D and in XY they count from x towards y; in XZ they are
/// headings, from z towards x.
namespace ZADidaz::Matht {

inline constexpr float Cos15 = 0.966f;
inline constexpr float Cos30 = 0.866f;
inline constexpr float Cos45 = 0.707f;
inline constexpr float Cos60 = 0.5f;

/// In [0, 180].
float AngleBetweenSegments(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2);
/// Signed by the side of `up`, in [-180, 180].
float ComputeOrientedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 up);
/// Clockwise, in [0, 360].
float ComputeOrientedAngle(Engine::Vector2 from, Engine::Vector2 to);
/// Goes that share of the short way round; the result is in [0, 360).
float SmoothAngle(float start, float target, float coefficient);
void LimitAngleRange360(float& angle);

/// Within half a turn either way; 0 for a very short vector. The XY forms measure from the x axis in space, so z
/// counts.
float GetRotationRad(Engine::Vector2 v);
float GetRotationDeg(Engine::Vector2 v);
float GetRotationRadXY(Engine::Vector3 v);
float GetRotationDegXY(Engine::Vector3 v);
/// A quarter turn for a vertical vector.
float GetRotationRadXZ(Engine::Vector3 v);
float GetRotationDegXZ(Engine::Vector3 v);

Engine::Vector2 RotateRad(Engine::Vector2 v, float angle);
Engine::Vector2 RotateDeg(Engine::Vector2 v, float angle);
/// The third axis of the result is 0.
Engine::Vector3 RotateRadXY(Engine::Vector3 v, float angle);
Engine::Vector3 RotateDegXY(Engine::Vector3 v, float angle);
Engine::Vector3 RotateRadXZ(Engine::Vector3 v, float angle);
Engine::Vector3 RotateDegXZ(Engine::Vector3 v, float angle);
Engine::Vector3 RotateVector(Engine::Vector3 v, Engine::Vector3 axis, float angle);
/// The same in place.
void RotateVector(Engine::Vector3* v, Engine::Vector3 axis, float angle);
/// A quarter turn to the left.
Engine::Vector2 Perp(Engine::Vector2 v);

}  // namespace ZADidaz::Matht
