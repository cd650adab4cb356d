#pragma once

#include "engine/core/math/Vector.h"

namespace Engine {
class Canvas;
}

namespace QBGame::UI::Tutorial {

/// The game canvas of the level's game manager, or null without one.
Engine::Canvas* GameCanvas();
/// A screen point in pixels as a world position on the game canvas; unchanged without a game manager.
Engine::Vector3 ScreenToWorld(Engine::Vector3 screen);
/// A world position on the game canvas as a screen point, z 0; the position itself without a game manager.
Engine::Vector3 WorldToScreen(Engine::Vector3 world);
/// The middle of the screen, in pixels.
Engine::Vector3 ScreenCenter();

}  // namespace QBGame::UI::Tutorial
