#pragma once

#include "engine/core/math/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the screen's lower left corner.
struct Touch {
    int FingerId = 0;  // the lowest number that was free when the finger came down
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};
    Vector2 DeltaPosition{};
    float DeltaTime = 0.0f;  // seconds since the previous sample
    int TapCount = 1;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

}  // namespace Engine
