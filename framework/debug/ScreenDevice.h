#pragma once

#include "engine/core/math/Rect.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/rendering/Renderer.h"

/// Measures on the screen as it is at each call. Rectangles are pixels from the top left corner.
namespace ZADidaz::EngineGUI::ScreenDevice {

/// From fractions of the screen.
Engine::Rect CreateRect(float left, float top, float width, float height);
/// One cell of a grid whose area and gaps are fractions of the screen. A cell that the grid lacks is logged and empty.
Engine::Rect CreateRect(Engine::Vector2 btnIdx, Engine::Vector2 btnCount, Engine::Vector2 areaOffset,
                        Engine::Vector2 areaSize, Engine::Vector2 spaceBetweenButtons,
                        Engine::Vector2 btnScale = {1.0f, 1.0f});
/// All four edges count.
bool IsInRect(const Engine::Rect& rect, Engine::Vector2 position);

int ScreenHeight();

/// These give 1 without a camera, and throw std::invalid_argument for one that is not orthographic.
float MeterToPixel(float meters, const Engine::Camera* camera, int screenHeight = ScreenHeight());
Engine::Vector3 MeterToPixel(Engine::Vector3 meters, const Engine::Camera* camera, int screenHeight = ScreenHeight());
float PixelToMeter(float pixels, const Engine::Camera* camera, int screenHeight = ScreenHeight());
Engine::Vector3 PixelToMeter(Engine::Vector3 pixels, const Engine::Camera* camera, int screenHeight = ScreenHeight());

/// Brings an object that left the screen back to its edge.
void CheckScreenPosition(Engine::Transform& trans, const Engine::Camera& camera);
/// The same for a renderer's object. Its extents widen the test, but not the move.
void CheckScreenPosition(const Engine::Renderer& renderer, const Engine::Camera& camera);
/// Keeps its distance from the camera.
void SetToCenter(Engine::Transform& trans, const Engine::Camera& camera);

}  // namespace ZADidaz::EngineGUI::ScreenDevice
