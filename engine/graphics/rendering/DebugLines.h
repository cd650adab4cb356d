#pragma once

#include <span>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

/// Lines in the world for developers. Cameras that draw to the screen show them, over everything else, while the
/// setting "debug.gizmos" is on; the `OnDrawGizmos` hooks then run every frame too. Main thread only.
namespace Engine::DebugLines {

struct Line {
    Vector3 From{};
    Vector3 To{};
    Color Tint;
};

/// The colour of the lines that follow; white again in each frame.
Color CurrentColor();
void SetCurrentColor(const Color& color);

/// A line lasts until the next frame begins.
void DrawLine(const Vector3& from, const Vector3& to);
void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
void DrawWireCube(const Vector3& center, const Vector3& size);
void DrawWireSphere(const Vector3& center, float radius);

/// Those of this frame, shown or not.
std::span<const Line> Lines();

}  // namespace Engine::DebugLines
