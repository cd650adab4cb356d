#pragma once

#include <optional>

#include "engine/core/math/Bounds.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

class Camera;

/// Between the screen (pixels from its lower left corner) and rectangles. A null camera stands for an overlay canvas,
/// whose world is the screen.
namespace RectTransformUtility {

/// The camera through which the canvas above a transform is seen.
Camera* CameraOf(const Transform& transform);

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 point);

/// Where the ray through a screen point meets the rectangle's plane, inside the rectangle or not.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 point,
                                                          const Camera* camera);
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 point,
                                                          const Camera* camera);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 point, const Camera* camera);

/// The box around the rectangle on the screen.
Rect ScreenRect(const RectTransform& rect);

/// The box, in the space of `root`, around `child` and the active rectangles below it.
Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);

}  // namespace RectTransformUtility
}  // namespace Engine
