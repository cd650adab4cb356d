#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"

namespace Engine {
class LayoutGroup;
class RectTransform;
}  // namespace Engine

namespace Quorvel {

/// Layout helpers of the game's UI: a rectangle's parent rectangle, and two routines that make the layout system work
/// a layout out again at the end of a frame. Nothing in the app calls them. Both editions share it. Main thread only.
class UIUtils {
public:
    /// True, with the parent, when the parent is a UI rectangle; false with null otherwise.
    static bool TryGetRectTransformParent(const Engine::RectTransform* rectTransform, Engine::RectTransform*& parent);
    /// Switches the group on, off and on again, one end of frame apart. Ends early once the group is gone.
    static Engine::Routine UpdateLayoutGroup(Engine::Ref<Engine::LayoutGroup> layoutGroup);
    /// Rebuilds the rectangle's layout at once at the end of the frame.
    static Engine::Routine RebuildLayoutEOF(Engine::Ref<Engine::RectTransform> rectTransform);
};

}  // namespace Quorvel
