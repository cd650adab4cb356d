#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"

namespace Engine {

class EventSystem;

/// Follows one finger, or the mouse, over the UI and sends the events that this calls for.
class UiPointer {
public:
    /// The object of the topmost graphic that takes pointer events at a screen position.
    static GameObject* HitTest(Vector2 position);

    explicit UiPointer(int id) { m_Event.PointerId = id; }

    bool IsPressed() const { return m_IsPressed; }

    /// Sends exit, enter and drag events. `dragThreshold` is in pixels.
    void MoveTo(Vector2 position, float dragThreshold);
    void Press(EventSystem& system, int clickCount);
    void Release();
    void Scroll(Vector2 notches);
    /// Ends a press without a click, and leaves all that it hovers over.
    void Leave();

private:
    void Hover(GameObject* hit);
    void BeginDrag();

    PointerEventData m_Event;
    std::vector<Ref<GameObject>> m_Hovered;  // the hit and all above it
    Ref<GameObject> m_ClickTarget;
    bool m_IsPressed = false;
};

}  // namespace Engine
