#pragma once

#include "engine/core/math/Vector.h"

namespace Engine {
class Camera;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace QBGame::UI::Utils {

/// Conversions between rectangles, and whether a rectangle is on screen. A null camera stands for a canvas drawn over
/// the screen.
namespace RectTransformUtilityExtension {

/// The position of `from` as a local point of `to`.
Engine::Vector2 SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to,
                                      const Engine::Camera* camera);
/// How many of the rectangle's four corners lie on the screen.
int CountCornersVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera);
bool IsFullyVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera);
bool IsVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera);

}  // namespace RectTransformUtilityExtension

namespace ScrollUtilityExtension {

/// Scrolls the content of `scroll` as little as it takes for `target`, an item of it, to be inside the view less the
/// padding of the content's layout group. Without such a group nothing moves.
void SnapTo(Engine::ScrollRect& scroll, const Engine::RectTransform& target);

}  // namespace ScrollUtilityExtension
}  // namespace QBGame::UI::Utils
