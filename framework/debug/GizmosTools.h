#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

/// Shapes of debug lines in the world, in the current debug colour. Call them from `OnDrawGizmos`.
namespace ZADidaz::GizmosTools {

/// A margin pulls both ends in, when the arrow is longer than two of them.
void DrawArrow(Engine::Vector3 origin, Engine::Vector3 target, float arrowSize = 1.0f);
void DrawArrow(float margin, Engine::Vector3 origin, Engine::Vector3 target, float arrowSize = 1.0f);
/// The outline of a band as wide as its head.
void DrawWideArrow(Engine::Vector3 origin, Engine::Vector3 target, float arrowSize = 1.0f);
void DrawWideArrow(float margin, Engine::Vector3 origin, Engine::Vector3 target, float arrowSize = 1.0f);

/// In the world's XY plane. The colour stays the current one.
void DrawCross(Engine::Vector3 center, float radius, Engine::Color color);

}  // namespace ZADidaz::GizmosTools
