#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math/Vector.h"

/// glTF's space is right-handed and this engine's left-handed: mirroring z turns one into the other. A mirrored
/// triangle keeps its front by running the other way round.
namespace Engine::GltfSpace {

inline Vector3 Mirrored(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

inline Matrix4x4 Mirrored(const Matrix4x4& matrix) {
    const Matrix4x4 mirror = glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    return mirror * matrix * mirror;
}

}  // namespace Engine::GltfSpace
