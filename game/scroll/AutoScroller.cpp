/*
 * Runs a small state machine that moves a target rectangle by the amount it overflows its
 * container. StartQv records the resting position, derives the destination and enters Waiting;
 * UpdateQv then counts the wait or advances the travel by the chosen movement type. An arrival
 * picks the next destination and goes back to Waiting or to Stopped. The destination is built on
 * the recorded position, so that must be taken before the offset is computed.
 */
#include "game/scroll/AutoScroller.h"

#include <algorithm>
#include <limits>

#include "engine/core/math/VectorMath.h"
#include "engine/core/time/Time.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<AutoScroller> c_AutoScrollerType("AutoScroller");

}  // namespace

void AutoScroller::Describe(Engine::TypeBuilder<AutoScroller>& type) {
    type.Field("container", &AutoScroller::m_Container);
    type.Field("target", &AutoScroller::m_Target);
    type.Field("offset", &AutoScroller::m_Offset);
    type.Field("horizontal", &AutoScroller::m_Horizontal);
    type.Field("vertical", &AutoScroller::m_Vertical);
    type.Field("forward", &AutoScroller::m_Forward);
    type.Field("onScrollEnd", &AutoScroller::m_OnScrollEnd);
    type.Field("timeBeforeScroll", &AutoScroller::m_TimeBeforeScroll);
    type.Field("movementType", &AutoScroller::m_MovementType);
    type.Field("scrollSpeed", &AutoScroller::m_ScrollSpeed);
    type.Field("scrollDuration", &AutoScroller::m_ScrollDuration);
    type.Field("curve", &AutoScroller::m_Curve);
    type.Field("distanceTreshold", &AutoScroller::m_DistanceTreshold);
    type.Field("resetOnStart", &AutoScroller::m_ResetOnStart);
    type.Method("RebuildLayout", &AutoScroller::RebuildLayout);
}

void AutoScroller::StartQv() {
    // A restart in mid-run first goes back to the old resting position; otherwise the
    // half-travelled place would be recorded below as the new one.
    if (m_ResetOnStart && m_State != ScrollState::Stopped) {
        if (m_InitPositionSet) {
            SetTargetPosition(m_InitPosition);
        }
        m_State = ScrollState::Stopped;
    }
    m_WaitTimer = 0.0f;
    m_CurveTimer = 0.0f;
    m_InitPositionSet = true;
    m_InitPosition = m_Target->AnchoredPosition();
    m_StartPosition = m_InitPosition;
    m_ScrollEnded = false;
    m_Pong = false;
    ComputeOffset();
    m_State = ScrollState::Waiting;
}

void AutoScroller::StopQv() {
    if (m_InitPositionSet) {
        SetTargetPosition(m_InitPosition);
    }
    m_State = ScrollState::Stopped;
}

void AutoScroller::UpdateQv() {
    if (m_State == ScrollState::Scrolling) {
        Scroll();
    } else if (m_State == ScrollState::Waiting) {
        m_WaitTimer += Engine::Time::Delta();
        if (m_WaitTimer >= m_TimeBeforeScroll) {
            OnWaitOver();
        }
    }
}

void AutoScroller::ComputeOffset() {
    const Engine::Vector2 target = m_Target->Size();
    const Engine::Vector2 container = m_Container->Size();
    // A target 300 wide, a container of 200 and an offset of 10 give a travel of 110; a target
    // that fits, offset included, gives 0. The y part is negated, so subtracting it in
    // GetDestination raises y when going forward.
    m_SignedOffset.x = m_Horizontal ? std::max(0.0f, m_Offset.x + target.x - container.x) : 0.0f;
    m_SignedOffset.y = m_Vertical ? -std::max(0.0f, m_Offset.y + target.y - container.y) : 0.0f;
    m_Destination = GetDestination();
}

void AutoScroller::RebuildLayout() {
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Target.Get());
}

Engine::Vector2 AutoScroller::GetDestination() const {
    return m_Forward ? m_InitPosition - m_SignedOffset : m_InitPosition + m_SignedOffset;
}

void AutoScroller::Scroll() {
    const Engine::Vector2 current = m_Target->AnchoredPosition();
    switch (m_MovementType) {
        case MovementType::Immediate:
            MoveTargetToDestination();
            // Leaves without the arrival test: the arrival has just been handled, and the test
            // would measure against the destination of the next leg.
            return;
        case MovementType::Linear:
            // The default speed of 3 means 300 units a second, or 6 units in a frame of 0.02 s;
            // MoveTowards does not overshoot.
            SetTargetPosition(Engine::VectorMath::MoveTowards(
                current, m_Destination, m_ScrollSpeed * SPEED_MULTIPLIER * Engine::Time::Delta()));
            break;
        case MovementType::Smooth:
            SetTargetPosition(Engine::VectorMath::SmoothDamp(current, m_Destination, m_SmoothVelocity, m_ScrollDuration,
                                                             std::numeric_limits<float>::infinity(),
                                                             Engine::Time::Delta()));
            break;
        case MovementType::Curve: {
            m_CurveTimer += Engine::Time::Delta();
            // Clamped so that a curve above 1 or below 0 cannot carry the target beyond either
            // end. Progress is measured from the start of this leg; the leg ends by distance, not
            // when the timer reaches the duration.
            const float progress = std::clamp(m_Curve.Evaluate(m_CurveTimer / m_ScrollDuration), 0.0f, 1.0f);
            SetTargetPosition(m_StartPosition + (m_Destination - m_StartPosition) * progress);
            break;
        }
    }
    const Engine::Vector2 left = m_Target->AnchoredPosition() - m_Destination;
    // Squares are compared to spare a root: with a threshold of 1, a remainder of (0.6, 0.6) gives
    // 0.72 and snaps to the destination.
    if (left.x * left.x + left.y * left.y <= SqrDistanceThreshold()) {
        MoveTargetToDestination();
    }
}

void AutoScroller::OnWaitOver() {
    m_WaitTimer = 0.0f;
    m_CurveTimer = 0.0f;
    if (m_OnScrollEnd == OnScrollEnd::Restart && m_ScrollEnded) {
        // Back to the start, and a second full wait before the next travel.
        m_Target->SetAnchoredPosition(m_InitPosition);
    } else {
        m_State = ScrollState::Scrolling;
    }
    // Read after the possible jump back, so the curve starts from where the target now stands.
    m_StartPosition = m_Target->AnchoredPosition();
    m_ScrollEnded = false;
}

void AutoScroller::MoveTargetToDestination() {
    SetTargetPosition(m_Destination);
    m_ScrollEnded = true;
    switch (m_OnScrollEnd) {
        case OnScrollEnd::Restart:
            m_Destination = GetDestination();
            m_State = ScrollState::Waiting;
            break;
        case OnScrollEnd::PingPong:
            // The first arrival finds m_Pong false and heads home; the second finds it true and
            // heads out again.
            m_Destination = m_Pong ? GetDestination() : m_InitPosition;
            m_Pong = !m_Pong;
            m_State = ScrollState::Waiting;
            break;
        case OnScrollEnd::Stop:
            m_State = ScrollState::Stopped;
            break;
    }
}

void AutoScroller::SetTargetPosition(Engine::Vector2 position) {
    Engine::Vector2 next = m_Target->AnchoredPosition();
    if (m_Horizontal) {
        next.x = position.x;
    }
    if (m_Vertical) {
        next.y = position.y;
    }
    m_Target->SetAnchoredPosition(next);
}

}  // namespace Quorvel
