#pragma once

#include "engine/core/math/Vector.h"

namespace Engine {
class Canvas;
}

namespace QBGame::UI {

/// Converts between world and screen points through a canvas's camera, as the UI layer places things.
namespace CanvasPoints {

/// The plain point with z 0 for no canvas, no camera or an overlay; else the camera's screen point with z the
/// canvas's plane distance.
Engine::Vector3 WorldToScreenPoint(const Engine::Canvas* canvas, Engine::Vector3 world);
/// Through the canvas's camera, the UI camera for no canvas; unchanged without a camera. A z of 0 is the plane
/// distance.
Engine::Vector3 ScreenToWorldPoint(const Engine::Canvas* canvas, Engine::Vector3 screen);

}  // namespace CanvasPoints

}  // namespace QBGame::UI
