#pragma once

#include <cstdint>

#include "engine/ui/controls/Selectable.h"

namespace Quorvel {

/// Clears explicit navigation links of a UI control, keeping its navigation mode and wrap-around. Main thread only.
class SelectableUtils {
public:
    /// Bits: Horizontal clears left and right, Vertical up and down.
    enum class NavigationAxis : std::int32_t {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
    };

    enum class Direction : std::int32_t {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
    };

    static void ResetNavigation(Engine::Selectable& control, NavigationAxis axis);
    /// Any other direction clears nothing.
    static void ResetNavigation(Engine::Selectable& control, Direction direction);
};

}  // namespace Quorvel
