/*
 * Shared helpers that give bars a curve they can evaluate and directions of unit or zero length.
 */
#include "game/progress/ProgressValues.h"

#include <glm/geometric.hpp>

namespace Quorvel {

Engine::AnimationCurve LinearProgressCurve() {
    return Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

const Engine::AnimationCurve& UsableCurve(Engine::AnimationCurve& curve) {
    if (curve.Length() < 2) {
        curve = LinearProgressCurve();
    }
    return curve;
}

bool ChangeDirection(Engine::Vector3& direction, Engine::Vector3 value) {
    const float length = glm::length(value);
    // The threshold avoids dividing by a length of zero.
    const Engine::Vector3 normalised = length > 0.00001f ? value / length : Engine::Vector3(0.0f);
    const Engine::Vector3 difference = normalised - direction;
    // The single-precision value nearest 1e-10.
    if (glm::dot(difference, difference) < 9.9999994e-11f) {
        return false;
    }
    direction = normalised;
    return true;
}

}  // namespace Quorvel
