#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Vector.h"

namespace Quorvel {

/// The linear curve from (0, 0) to (1, 1) that bars and cursors start with.
Engine::AnimationCurve LinearProgressCurve();

/// `curve`, or the linear curve when it has fewer than two keys.
const Engine::AnimationCurve& UsableCurve(Engine::AnimationCurve& curve);

/// Stores `value` normalised (a vector of length 1e-5 or less becomes zero) unless it lies within 1e-5 of
/// `direction`; true when it stored it.
bool ChangeDirection(Engine::Vector3& direction, Engine::Vector3 value);

/// Sets `field` and reports whether it changed.
template <class T>
bool Change(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace Quorvel
