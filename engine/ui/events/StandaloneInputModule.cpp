/*
 * Reads the input once a frame and turns it into calls on the selected object and on pointers.
 * Process handles the selection first, then the mouse, then the touches. Each finger and the mouse
 * have a UiPointer that remembers its press and hover between frames, while the held direction and
 * the next move time pace the repeated moves.
 */
#include "engine/ui/events/StandaloneInputModule.h"

#include <algorithm>

#include "engine/core/device/Device.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine {
namespace {

constexpr float c_MoveDeadZone = 0.6f;
// About the width of a fingertip's wobble, whatever the window's size.
constexpr float c_DragThresholdOfScreen = 0.02f;

const Registered<StandaloneInputModule> c_StandaloneInputModuleType;

// Takes the shorter side, so turning the screen changes nothing: 1920 by 1080 gives 0.02 * 1080 =
// 21.6 pixels.
float DragThreshold() {
    const Vector2 screen = Device::Profile().ScreenSize;
    return c_DragThresholdOfScreen * std::min(screen.x, screen.y);
}

MoveDirection HeldDirection() {
    const Vector2 move(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    // The dead zone is round: (0.5, 0.5) has length 0.71 and passes, though neither axis reaches
    // 0.6. On such a tie the vertical axis wins, which gives Up.
    if (glm::length(move) < c_MoveDeadZone) {
        return MoveDirection::None;
    }
    if (std::abs(move.x) > std::abs(move.y)) {
        return move.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    }
    return move.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void StandaloneInputModule::Describe(TypeBuilder<StandaloneInputModule>& type) {
    type.Field("repeatDelay", &StandaloneInputModule::m_RepeatDelay);
    type.Field("inputActionsPerSecond", &StandaloneInputModule::m_InputActionsPerSecond);
}

void StandaloneInputModule::Process(EventSystem& system) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    ProcessSelection(system);
    ProcessMouse(system);
    ProcessTouches(system);
}

void StandaloneInputModule::CancelPointers() {
    m_Mouse.Leave();
    for (auto& [id, finger] : m_Fingers) {
        finger.Leave();
    }
}

void StandaloneInputModule::ProcessTouches(EventSystem& system) {
    for (const Touch& touch : Input::Touches()) {
        // Makes the pointer when an id first appears and finds it again later. Entries stay after
        // the finger lifts, so a reused id goes on with the same pointer.
        UiPointer& finger = m_Fingers.try_emplace(touch.FingerId, touch.FingerId).first->second;
        if (touch.Phase != TouchPhase::Canceled) {
            // Must come before Press, which acts on the hit that the move has found.
            finger.MoveTo(touch.Position, DragThreshold());
        }
        if (touch.Phase == TouchPhase::Began) {
            finger.Press(system, touch.TapCount);
        }
        if (touch.Phase == TouchPhase::Ended) {
            // Must come before Leave, which rules out a click. A cancelled touch skips this and so
            // never clicks.
            finger.Release();
        }
        if (touch.IsLifted()) {
            finger.Leave();
        }
    }
}

void StandaloneInputModule::ProcessMouse(EventSystem& system) {
    // A touch also shows as the left button, and must not count twice.
    if (Input::TouchCount() > 0 || !(Input::MouseHovers() || m_Mouse.IsPressed())) {
        // A hover ends here once the mouse no longer hovers, but a press is followed until the
        // button is up.
        m_Mouse.Leave();
        return;
    }
    m_Mouse.MoveTo(Input::MousePosition(), DragThreshold());
    if (Input::GetMouseButtonDown(0)) {
        m_Mouse.Press(system, 1);
    } else if (!Input::GetMouseButton(0)) {
        // Runs in every frame with the button up; without a press it does nothing.
        m_Mouse.Release();
    }
    if (Input::MouseScrollDelta() != Vector2(0.0f)) {
        m_Mouse.Scroll(Input::MouseScrollDelta());
    }
}

void StandaloneInputModule::ProcessSelection(EventSystem& system) {
    AxisEventData event;
    // Taken before the checks below, so the repeat timer runs on even when no move event is sent.
    event.Direction = TakeMove();
    ExecuteEvents::Execute(system.CurrentSelectedGameObject(), event, &IUpdateSelectedHandler::OnUpdateSelected);
    // A handler that sets Used in OnUpdateSelected, such as a control taking typed keys, holds
    // back move, submit and cancel for this frame.
    if (event.Used || !system.SendNavigationEvents()) {
        return;
    }
    if (event.Direction != MoveDirection::None) {
        system.SetNavigating(true);
        ExecuteEvents::Execute(system.CurrentSelectedGameObject(), event, &IMoveHandler::OnMove);
    }
    if (Input::GetButtonDown("Submit")) {
        ExecuteEvents::Execute(system.CurrentSelectedGameObject(), event, &ISubmitHandler::OnSubmit);
    }
    if (Input::GetButtonDown("Cancel")) {
        ExecuteEvents::Execute(system.CurrentSelectedGameObject(), event, &ICancelHandler::OnCancel);
    }
}

// With a delay of 0.5 and 10 actions a second, a direction held from time 0 is sent at 0, then at
// about 0.5, 0.6 and 0.7. A new direction is sent at once, and so is the same one after a return
// to None.
MoveDirection StandaloneInputModule::TakeMove() {
    const MoveDirection direction = HeldDirection();
    const bool repeats = direction == m_HeldDirection;
    if (repeats && Time::Unscaled() < m_NextMoveTime) {
        return MoveDirection::None;
    }
    m_HeldDirection = direction;
    m_NextMoveTime = Time::Unscaled() + (repeats ? 1.0f / m_InputActionsPerSecond : m_RepeatDelay);
    return direction;
}

}  // namespace Engine
