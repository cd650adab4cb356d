#include "framework/input/TouchTable.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

Engine::Vector2 RelativeToScreen(Engine::Vector2 pixels) {
    return pixels / Engine::Vector2(Engine::Device::Profile().ScreenSize);
}

void CarryHistory(STouch& touch, const STouch& previous) {
    touch.Moved = previous.Moved;
    touch.BeganPosition = previous.BeganPosition;
    touch.RelativeBeganPosition = previous.RelativeBeganPosition;
}

void BeginTouch(STouch& touch) {
    touch.Phase = ETouchPhase::Began;
    touch.Moved = false;
    touch.BeganPosition = touch.Position;
    touch.RelativeBeganPosition = touch.RelativePosition;
}

}  // namespace

void TouchTable::BeginFrame() {
    m_Touches.swap(m_PreviousTouches);
    m_Touches.fill({});
}

void TouchTable::ReadFingers() {
    BeginFrame();
    if (!Engine::Device::Profile().IsSplashFinished) {
        return;
    }
    for (const Engine::Touch& finger : Engine::Input::Touches()) {
        try {
            ReadFinger(finger);
        } catch (const std::out_of_range& error) {
            QBLog::Log("Error", fmt::format("Exception catched : {} : {} stack trace : {}",
                                            FullTypeNameOf(typeid(error)), error.what(), Engine::Log::StackTrace()));
        }
    }
    RepairMissedReports();
}

void TouchTable::ReadFinger(const Engine::Touch& finger) {
    STouch& touch = m_Touches.at(finger.FingerId);
    const STouch& previous = m_PreviousTouches.at(finger.FingerId);
    touch.FingerID = finger.FingerId;
    touch.Position = finger.Position;
    touch.RelativePosition = RelativeToScreen(finger.Position);
    touch.DeltaTime = finger.DeltaTime;
    touch.DeltaPosition = finger.DeltaPosition;
    touch.RelativeDeltaPosition = RelativeToScreen(finger.DeltaPosition);
    touch.TapCount = finger.TapCount;
    CarryHistory(touch, previous);

    if (finger.Phase == Engine::TouchPhase::Began) {
        BeginTouch(touch);
    } else if (finger.Phase == Engine::TouchPhase::Moved) {
        TestMove(touch);
    } else {
        touch.Phase = finger.IsLifted() ? ETouchPhase::Leave : ETouchPhase::Stationary;
    }
    if (previous.Phase == ETouchPhase::Invalid) {
        touch.Phase = finger.IsLifted() ? ETouchPhase::InvalidLeave : ETouchPhase::Invalid;
    }
}

void TouchTable::RepairMissedReports() {
    for (int slot = 0; slot < c_MaxTouchCount; ++slot) {
        STouch& touch = m_Touches[slot];
        const STouch& previous = m_PreviousTouches[slot];
        const bool wasDown = previous.Phase != ETouchPhase::None;
        const bool isDown = touch.Phase != ETouchPhase::None;
        if (!wasDown && isDown) {
            BeginTouch(touch);
        } else if (wasDown && !isDown && previous.Phase != ETouchPhase::Leave && !previous.IsInvalid()) {
            touch = previous;
            touch.Phase = ETouchPhase::Leave;
        }
    }
}

void TouchTable::ReadMouse() {
    BeginFrame();
    for (int button = 0; button < c_MaxMouseButton; ++button) {
        ReadMouseButton(button);
    }
}

void TouchTable::ReadMouseButton(int button) {
    STouch& touch = m_Touches[button];
    const STouch& previous = m_PreviousTouches[button];
    const bool pressed = Engine::Input::GetMouseButtonDown(button);
    const bool released = Engine::Input::GetMouseButtonUp(button);
    const bool invalid = previous.Phase == ETouchPhase::Invalid;
    if (!pressed && !released && !Engine::Input::GetMouseButton(button)) {
        return;
    }
    if (!pressed && released && invalid) {
        touch = previous;
        touch.Phase = ETouchPhase::InvalidLeave;
        return;
    }
    touch.FingerID = button;
    touch.Position = Engine::Input::MousePosition();
    touch.RelativePosition = RelativeToScreen(touch.Position);
    if (pressed) {
        BeginTouch(touch);
        return;
    }
    touch.DeltaPosition = touch.Position - previous.Position;
    touch.RelativeDeltaPosition = touch.RelativePosition - previous.RelativePosition;
    touch.DeltaTime = Engine::Time::Delta();
    CarryHistory(touch, previous);
    if (released) {
        touch.Phase = ETouchPhase::Leave;
        return;
    }
    TestMove(touch);
    if (invalid) {
        touch.Phase = ETouchPhase::Invalid;
    }
}

void TouchTable::TestMove(STouch& touch) const {
    const Engine::Vector2 distance = touch.Moved ? touch.DeltaPosition : touch.Position - touch.BeganPosition;
    const float tolerance = touch.Moved ? ContinuousFingerTolerance : BeganFingerTolerance;
    const bool moves = std::abs(distance.x) >= tolerance || std::abs(distance.y) >= tolerance;
    touch.Phase = moves ? ETouchPhase::Moved : ETouchPhase::Stationary;
    touch.Moved = touch.Moved || moves;
}

int TouchTable::Pack() {
    int count = 0;
    for (const STouch& touch : m_Touches) {
        if (touch.Phase != ETouchPhase::None) {
            List[count++] = touch;
        }
    }
    return count;
}

void TouchTable::Invalidate(int index) {
    const STouch& touch = List.at(index);
    if (!touch.IsInvalid()) {
        SetPhase(index, touch.Phase == ETouchPhase::Leave ? ETouchPhase::InvalidLeave : ETouchPhase::Invalid);
    }
}

void TouchTable::CancelInvalidation(int index) {
    const STouch& touch = List.at(index);
    if (touch.IsInvalid()) {
        SetPhase(index, touch.Phase == ETouchPhase::InvalidLeave ? ETouchPhase::Leave : ETouchPhase::Stationary);
    }
}

void TouchTable::SetPhase(int index, ETouchPhase phase) {
    STouch& listed = List.at(index);
    listed.Phase = phase;
    // An entry beyond the count is stale, and must not wake its finger's empty slot.
    if (listed.FingerID >= 0 && m_Touches.at(listed.FingerID).Phase != ETouchPhase::None) {
        m_Touches.at(listed.FingerID).Phase = phase;
    }
}

}  // namespace ZADidaz
