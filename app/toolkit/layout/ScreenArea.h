#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace Engine {
class Component;
}

namespace QBGame::UI::Utils {

/// The screen as the safe-area components see it: the safe area and the screen size in pixels, and the scale factor of
/// the root canvas above a component (1 without one).
struct ScreenArea {
    Engine::Rect safeArea;
    Engine::Vector2 screen;
    float scale = 1.0f;

    static ScreenArea Of(const Engine::Component& component);
};

}  // namespace QBGame::UI::Utils
