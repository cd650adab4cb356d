#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.0f;
};

namespace Physics {

Vector3 Gravity();
void SetGravity(Vector3 gravity);

/// The nearest collider on a layer of the mask. One that holds the origin is not hit.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask = ~0);

}  // namespace Physics
}  // namespace Engine
