#pragma once

#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/UiPointer.h"

namespace Engine {

/// Turns touches, the mouse, and the axes "Horizontal", "Vertical", "Submit" and "Cancel" into UI events for the event
/// system on its object.
class StandaloneInputModule : public Behaviour {
public:
    static void Describe(TypeBuilder<StandaloneInputModule>& type);

    /// Seconds that a direction is held before its move event repeats.
    float RepeatDelay() const { return m_RepeatDelay; }
    float InputActionsPerSecond() const { return m_InputActionsPerSecond; }

    /// One frame's work; the event system calls it.
    void Process(EventSystem& system);
    /// Ends every press and hover, without clicks.
    void CancelPointers();

protected:
    void OnDisable() override { CancelPointers(); }

private:
    void ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);
    void ProcessSelection(EventSystem& system);
    /// The held direction, in the frames in which it is to be sent.
    MoveDirection TakeMove();

    float m_RepeatDelay = 0.5f;
    float m_InputActionsPerSecond = 10.0f;

    std::map<int, UiPointer> m_Fingers;
    UiPointer m_Mouse{PointerEventData::c_MouseId};
    MoveDirection m_HeldDirection = MoveDirection::None;
    float m_NextMoveTime = 0.0f;  // unscaled
};

}  // namespace Engine
