#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace Testing {

/// How far a transform is turned from its rest orientation, in degrees.
float TurnOf(const Engine::Transform& transform);

/// Expects an idle animation to move the skeleton within a few stepped frames.
void ExpectTheSkeletonMovesByItself(const std::vector<Engine::Ref<Engine::Transform>>& bones);

/// Expects the avatar `body` to fill a good part of the render texture `picture` in many colours, a drag across
/// `area` to turn it, the spin to go on after the finger lifts and show in the picture, and the body to come back to
/// rest.
void ExpectADragTurnsTheAvatar(Engine::Transform& body, std::string_view area, std::string_view picture);

}  // namespace Testing
