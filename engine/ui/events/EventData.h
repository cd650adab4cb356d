#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// What every UI event carries.
struct BaseEventData {
    /// Set by a handler that wants the input module to send nothing more in this frame.
    bool Used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
    MoveDirection Direction = MoveDirection::None;
};

/// One finger, or the mouse with its left button. Positions are pixels from the screen's lower left corner.
struct PointerEventData : BaseEventData {
    static constexpr int c_MouseId = -1;

    int PointerId = c_MouseId;  // a finger's is its FingerId
    Vector2 Position{};
    Vector2 Delta{};  // since the frame before
    Vector2 PressPosition{};
    Vector2 ScrollDelta{};  // wheel notches
    int ClickCount = 0;
    bool Dragging = false;
    /// Cleared in OnInitializePotentialDrag by a control that follows the pointer from its first pixel.
    bool UseDragThreshold = true;
    /// Cleared by a control that takes the press for itself, so that no click follows.
    bool EligibleForClick = false;

    Ref<GameObject> Hit;           // the topmost graphic's object under the pointer
    Ref<GameObject> PointerPress;  // who got the pointer-down event
    Ref<GameObject> PointerDrag;   // who gets the drag events
};

}  // namespace Engine
