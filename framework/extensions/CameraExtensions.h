#pragma once

#include "engine/graphics/cameras/Camera.h"

namespace ZADidaz::EngineExtensions {

/// Whether the point is within the viewport and not behind the camera. The clip planes play no part.
bool CanView(const Engine::Camera& camera, Engine::Vector3 worldPosition);
/// Whether the centre of any face of the box is.
bool CanView(const Engine::Camera& camera, Engine::Vector3 center, Engine::Vector3 extents);

/// For a collider, or anything else with bounds in the world.
template <class Collider>
requires requires(const Collider& collider) {
    collider.WorldBounds();
}
bool CanView(const Engine::Camera& camera, const Collider& collider) {
    return CanView(camera, collider.WorldBounds().center, collider.WorldBounds().extents);
}

}  // namespace ZADidaz::EngineExtensions
