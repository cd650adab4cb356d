/*
 * Picks one finger out of Uninput's touches and passes its life on to the virtual hooks for enter,
 * update and leave. ReadTouch maps each touch phase to a hook. m_FingerId holds the tracked
 * finger, or -1 for none, and m_LastPosition is the point from which travel is measured. A frame
 * that starts with m_Valid false reads no touches, and a frame without touches makes the gesture
 * valid again.
 */
#include "framework/gestures/GestureBaseComponent.h"

#include <algorithm>

#include "framework/input/Uninput.h"

namespace ZADidaz {
namespace {

bool Between(float value, float start, float size) {
    // Sorting the ends allows a negative size: a start of 1 with a size of -0.25 covers 0.75 to 1.
    // Both ends are inside.
    const float low = std::min(start, start + size);
    const float high = std::max(start, start + size);
    return value >= low && value <= high;
}

}  // namespace

bool GestureBaseComponent::IsInZone(Engine::Vector2 relativePosition) const {
    const Engine::Rect& zone = m_ConstraintZone;
    return Between(relativePosition.x, zone.x, zone.width) && Between(relativePosition.y, zone.y, zone.height);
}

void GestureBaseComponent::Update() {
    UninputComponent::Update();
    const int count = Uninput::TouchCount();
    if (count == 0) {
        if (!m_Valid) {
            m_Valid = true;
            // The finger is dropped without OnLeaveTouch, so an invalidated gesture ends without a
            // leave result.
            m_FingerId = -1;
        }
        return;
    }
    if (!m_Valid) {
        return;
    }
    const TouchTable::Records& touches = Uninput::Touches();
    for (int index = 0; index < count; ++index) {
        ReadTouch(touches[index]);
    }
}

void GestureBaseComponent::ReadTouch(const STouch& touch) {
    switch (touch.Phase) {
        case ETouchPhase::Began:
            if (!IsInZone(touch.RelativePosition)) {
                return;
            }
            // With None, a second finger matches neither branch and is ignored while the first
            // stays tracked.
            if (m_FingerId < 0 || m_SecondTouchBehaviour == ESecondTouchBehaviour::Override) {
                OnEnterTouch(touch);
            } else if (m_SecondTouchBehaviour == ESecondTouchBehaviour::Invalidate) {
                m_Valid = false;
            }
            return;
        case ETouchPhase::Leave:
            if (IsTracked(touch)) {
                const Engine::Vector2 origin(m_ConstraintZone.x, m_ConstraintZone.y);
                const Engine::Vector2 size(m_ConstraintZone.width, m_ConstraintZone.height);
                // From screen-relative to zone-relative: in a zone that starts at 0.5 with size
                // 0.25, 0.625 becomes 0.5. The finger may lift outside the zone, so the result can
                // lie outside 0 to 1.
                OnLeaveTouch((touch.RelativePosition - origin) / size);
            }
            return;
        case ETouchPhase::Invalid:
        case ETouchPhase::InvalidLeave:
            // A touch invalidated in its last frame ends the gesture too, or it would stay tracked.
            if (IsTracked(touch)) {
                m_Valid = false;
            }
            return;
        case ETouchPhase::Stationary:
        case ETouchPhase::Moved:
            // While a constrained finger is outside, the reference stays put; once it is back,
            // travel is measured from the old point.
            if (!IsTracked(touch) || (m_ConstraintTouchUpdate && !IsInZone(touch.RelativePosition))) {
                return;
            }
            // The reference moves only when the hook returns true, so a derived gesture can let
            // small travel build up by returning false.
            if (const Engine::Vector2 dir = touch.Position - m_LastPosition; OnUpdateTouch(dir)) {
                m_Moved = true;
                m_Stationary = true;
                SetLastPosition(touch, dir);
            }
            return;
        default:
            return;
    }
}

void GestureBaseComponent::OnEnterTouch(const STouch& touch) {
    if (m_FingerId >= 0) {
        // Ends the earlier finger before its state is overwritten, because an overriding
        // OnLeaveTouch may still read m_Moved. No lift position exists here, so zero is passed.
        OnLeaveTouch(Engine::Vector2(0.0f));
    }
    m_Valid = true;
    m_Moved = false;
    m_Stationary = false;
    m_LastPosition = touch.Position;
    m_FingerId = touch.FingerID;
}

bool GestureBaseComponent::OnUpdateTouch(Engine::Vector2 /*dir*/) {
    return false;
}

void GestureBaseComponent::SetLastPosition(const STouch& touch, Engine::Vector2 /*dir*/) {
    m_LastPosition = touch.Position;
}

void GestureBaseComponent::OnLeaveTouch(Engine::Vector2 constraintRelativePos) {
    // Frees the slot, so that the next touch to begin in the zone can be tracked.
    m_FingerId = -1;
    m_LastGesturePos = constraintRelativePos;
}

}  // namespace ZADidaz
