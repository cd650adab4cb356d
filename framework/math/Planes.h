#pragma once

#include "engine/core/math/Vector.h"

/// Between 3D vectors and the planes of two of their axes.
namespace ZADidaz::EngineExtensions {

inline Engine::Vector2 XY(Engine::Vector3 v) {
    return {v.x, v.y};
}

inline Engine::Vector2 XZ(Engine::Vector3 v) {
    return {v.x, v.z};
}

inline Engine::Vector2 YZ(Engine::Vector3 v) {
    return {v.y, v.z};
}

inline Engine::Vector3 ToVector3XY(Engine::Vector2 v) {
    return {v.x, v.y, 0.0f};
}

inline Engine::Vector3 ToVector3XZ(Engine::Vector2 v) {
    return {v.x, 0.0f, v.y};
}

inline Engine::Vector3 ToVector3YZ(Engine::Vector2 v) {
    return {0.0f, v.x, v.y};
}

}  // namespace ZADidaz::EngineExtensions
