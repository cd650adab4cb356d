/*
 * Tests points in viewport space, where the screen spans 0 to 1 on both axes and z is the depth; a
 * box is tested through single points.
 */
#include "framework/extensions/CameraExtensions.h"

namespace ZADidaz::EngineExtensions {

bool CanView(const Engine::Camera& camera, Engine::Vector3 worldPosition) {
    const Engine::Vector3 point = camera.WorldToViewportPoint(worldPosition);
    return point.z >= 0.0f && point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
}

bool CanView(const Engine::Camera& camera, Engine::Vector3 center, Engine::Vector3 extents) {
    for (int axis = 0; axis < 3; ++axis) {
        // Starts at zero for each axis, so the two signs reach the centres of two opposite faces.
        Engine::Vector3 toFace{};
        toFace[axis] = extents[axis];
        if (CanView(camera, center + toFace) || CanView(camera, center - toFace)) {
            return true;
        }
    }
    return false;
}

}  // namespace ZADidaz::EngineExtensions
