/*
 * Works on the whole vector or colour first and then puts back the part of the first operand that
 * has to stay. WithXYOf and WithXZOf do this for vectors, and WithAlpha does it for colours. What
 * the second operand holds on the kept axis or in its alpha therefore has no effect on the result.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

/// Arithmetic on two axes of a vector, or on a colour without its alpha. The rest of `a` is kept.
namespace ZADidaz::Matht {

// The order of the arguments matters: `a` supplies the kept axis, `b` the other two.
inline Engine::Vector3 WithXYOf(Engine::Vector3 a, Engine::Vector3 b) {
    return {b.x, b.y, a.z};
}

inline Engine::Vector3 WithXZOf(Engine::Vector3 a, Engine::Vector3 b) {
    return {b.x, a.y, b.z};
}

inline Engine::Vector3 ScaleXY(Engine::Vector3 a, Engine::Vector3 b) {
    return WithXYOf(a, a * b);
}

inline Engine::Vector3 ScaleXY(Engine::Vector3 a, float f) {
    return WithXYOf(a, a * f);
}

inline Engine::Vector3 AddXY(Engine::Vector3 a, Engine::Vector3 b) {
    return WithXYOf(a, a + b);
}

// Adding 5 to (1, 2, 3) gives (6, 7, 3).
inline Engine::Vector3 AddXY(Engine::Vector3 a, float f) {
    return WithXYOf(a, a + f);
}

inline Engine::Vector3 SubstractXY(Engine::Vector3 a, Engine::Vector3 b) {
    return WithXYOf(a, a - b);
}

inline Engine::Vector3 ScaleXZ(Engine::Vector3 a, Engine::Vector3 b) {
    return WithXZOf(a, a * b);
}

inline Engine::Vector3 ScaleXZ(Engine::Vector3 a, float f) {
    return WithXZOf(a, a * f);
}

inline Engine::Vector3 AddXZ(Engine::Vector3 a, Engine::Vector3 b) {
    return WithXZOf(a, a + b);
}

inline Engine::Vector3 AddXZ(Engine::Vector3 a, float f) {
    return WithXZOf(a, a + f);
}

inline Engine::Vector3 SubstractXZ(Engine::Vector3 a, Engine::Vector3 b) {
    return WithXZOf(a, a - b);
}

inline Engine::Color ScaleRGB(Engine::Color a, Engine::Color b) {
    return (a * b).WithAlpha(a.a);
}

inline Engine::Color ScaleRGB(Engine::Color a, float f) {
    return (a * f).WithAlpha(a.a);
}

inline Engine::Color AddRGB(Engine::Color a, Engine::Color b) {
    return (a + b).WithAlpha(a.a);
}

inline Engine::Color AddRGB(Engine::Color a, float f) {
    // The alpha of this temporary colour does not matter, since the overload restores that of `a`.
    return AddRGB(a, Engine::Color(f, f, f));
}

inline Engine::Color SubstractRGB(Engine::Color a, Engine::Color b) {
    return (a - b).WithAlpha(a.a);
}

inline Engine::Color ConvertToGreyScale(Engine::Color a) {
    // The weights add up to 1, so white keeps its brightness, while pure green drops to 0.7154.
    const float grey = 0.2125f * a.r + 0.7154f * a.g + 0.0721f * a.b;
    return {grey, grey, grey, a.a};
}

}  // namespace ZADidaz::Matht
