/*
 * Moves a content rectangle so that a chosen child comes into view inside the viewport.
 * AutoScrollTo checks the hierarchy, then AutoScroll works out a destination and either jumps
 * there or marks a move as running. UpdateQv advances a running move frame by frame until it is
 * close enough to snap. Every write of the content position goes through SetPosition, which keeps
 * the scrollbars in step. AxisShift holds the geometry, one axis at a time, and both real moves
 * and GetScrollDestination rely on it.
 */
#include "game/scroll/AutoScrollRect.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/math/VectorMath.h"
#include "engine/core/time/Time.h"
#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AutoScrollRect> c_AutoScrollRectType("AutoScrollRect");

// Built once, on first use; the throw statement copies it.
const std::logic_error& ContentException() {
    static const std::logic_error exception("Content should be a child of Viewport");
    return exception;
}

const std::logic_error& TargetException() {
    static const std::logic_error exception("Target should be child of Content");
    return exception;
}

Engine::Vector2 Unit(int axis) {
    return axis == 0 ? Engine::Vector2(1.0f, 0.0f) : Engine::Vector2(0.0f, 1.0f);
}

}  // namespace

void AutoScrollRect::Describe(Engine::TypeBuilder<AutoScrollRect>& type) {
    type.Field("viewport", &AutoScrollRect::m_Viewport);
    type.Field("content", &AutoScrollRect::m_Content);
    type.Field("horizontal", &AutoScrollRect::m_Horizontal);
    type.Field("horizontalScrollbar", &AutoScrollRect::m_HorizontalScrollbar);
    type.Field("vertical", &AutoScrollRect::m_Vertical);
    type.Field("verticalScrollbar", &AutoScrollRect::m_VerticalScrollbar);
    type.Field("autoInitScrollbars", &AutoScrollRect::m_AutoInitScrollbars);
    type.Field("padding", &AutoScrollRect::m_Padding);
    type.Field("clamped", &AutoScrollRect::m_Clamped);
    type.Field("movementType", &AutoScrollRect::m_MovementType);
    type.Field("scrollSpeed", &AutoScrollRect::m_ScrollSpeed);
    type.Field("scrollDuration", &AutoScrollRect::m_ScrollDuration);
    type.Field("distanceTreshold", &AutoScrollRect::m_DistanceTreshold);
    type.Field("onTargetReached", &AutoScrollRect::onTargetReached);
    type.Field("defaultScrollPosition", &AutoScrollRect::m_DefaultScrollPosition);
    type.Method("StartQv", &AutoScrollRect::StartQv);
    type.Method("StopQv", &AutoScrollRect::StopQv);
    type.Method("ResetScrollPosition", &AutoScrollRect::ResetScrollPosition);
    type.Method("InitScrollbars", &AutoScrollRect::InitScrollbars);
}

void AutoScrollRect::UpdateQv() {
    // StopQv leaves the scrolling flag alone, so a move cut short resumes towards the same
    // destination after StartQv.
    if (!m_Started || !m_Scrolling) {
        return;
    }
    const Engine::Vector2 current = m_Content->AnchoredPosition();
    Engine::Vector2 next = current;
    // With a speed of 10 and a frame of 0.02 s, the step is 10 * 100 * 0.02 = 20 units.
    if (IsLinear()) {
        next = Engine::VectorMath::MoveTowards(current, m_Destination,
                                               m_ScrollSpeed * SPEED_MULTIPLIER * Engine::Time::Delta());
    } else if (IsSmooth()) {
        // The velocity is a member because smoothing needs it from one frame to the next. It is
        // not reset for a new target, so a move redirected midway carries its speed over.
        next = Engine::VectorMath::SmoothDamp(current, m_Destination, m_SmoothVelocity, m_ScrollDuration,
                                              std::numeric_limits<float>::infinity(), Engine::Time::Delta());
    } else {
        return;
    }
    SetPosition(next);
    const Engine::Vector2 left = m_Content->AnchoredPosition() - m_Destination;
    // Squared lengths spare a square root. With a threshold of 5, an offset of (3, 4) gives 25 <=
    // 25 and counts as arrived. Smoothing only creeps up on its goal, so the snap is what ends the
    // move.
    if (left.x * left.x + left.y * left.y <= SqrDistanceTreshold()) {
        SetPositionToDestination();
    }
}

void AutoScrollRect::AutoScrollTo(Engine::RectTransform* target, Align align, bool immediate, bool waitEndOfFrame) {
    // Stored before the checks, so the target is replaced even when the call throws or both axes
    // are off.
    m_Target = target;
    if (!m_Horizontal && !m_Vertical) {
        // With both axes off, a running move ends here without raising onTargetReached.
        m_Scrolling = false;
        return;
    }
    if (!m_Content->IsChildOf(m_Viewport.Get())) {
        throw ContentException();
    }
    if (target == nullptr || !target->IsChildOf(m_Content.Get())) {
        throw TargetException();
    }
    const bool now = immediate || IsImmediate();
    if (!waitEndOfFrame) {
        AutoScroll(align, now);
        return;
    }
    // The view may be gone by the end of the frame; the routine then does nothing.
    const Engine::Ref<AutoScrollRect> self(this);
    // The target is read when the routine runs, but the alignment and the immediate flag are
    // captured now. Two calls in one frame therefore both aim at the later target, each with its
    // own alignment. The hierarchy checks above are not repeated then.
    auto scroll = [self, align, now] {
        if (self && self->m_Target) {
            self->AutoScroll(align, now);
        }
    };
    // The shared manager of the edition hosts the wait when there is one; otherwise this view runs
    // the routine itself.
    if (const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(GetEdition())) {
        host->WaitFor(scroll, Engine::EndOfFrame());
    } else {
        StartRoutine(BehaviourManager::WaitForCoroutine(scroll, Engine::EndOfFrame()));
    }
}

Engine::Vector2 AutoScrollRect::GetScrollDestination(Engine::RectTransform* target, Align align) {
    if (target == nullptr || !target->IsChildOf(m_Content.Get())) {
        throw TargetException();
    }
    // Required by GetDestination but of no interest here. With both axes off the result is the
    // current position.
    bool moved = false;
    return GetDestination(*target, align, moved, m_Content->AnchoredPosition());
}

Engine::Vector2 AutoScrollRect::ScrollPosition() const {
    return m_Content->AnchoredPosition();
}

// Writes one axis and keeps the other, without clamping. It does not cancel a running move: the
// next UpdateQv goes on from the new position towards the old destination.
void AutoScrollRect::SetScrollPosition(float value, Engine::RectTransform::Axis axis) {
    Engine::Vector2 position = m_Content->AnchoredPosition();
    if (axis == Engine::RectTransform::Axis::Vertical) {
        position.y = value;
    } else if (axis == Engine::RectTransform::Axis::Horizontal) {
        position.x = -value;
    }
    SetPosition(position);
}

Engine::Vector2 AutoScrollRect::GetScrollValue(Engine::Vector2 position) const {
    // Content 1000 wide in a viewport 400 wide overflows by 600, so an x of -150 gives 0.25. Only
    // x changes sign. The test for a positive overflow also prevents division by zero, and the
    // result is not limited to a range.
    const Engine::Vector2 overflow = m_Content->Size() - m_Viewport->Size();
    Engine::Vector2 value(0.0f);
    if (m_Horizontal && overflow.x > 0.0f) {
        value.x = -position.x / overflow.x;
    }
    if (m_Vertical && overflow.y > 0.0f) {
        value.y = position.y / overflow.y;
    }
    return value;
}

bool AutoScrollRect::CanScroll() const {
    const Engine::Vector2 overflow = m_Content->Size() - m_Viewport->Size();
    return (m_Horizontal && overflow.x > 0.0f) || (m_Vertical && overflow.y > 0.0f);
}

bool AutoScrollRect::HasScrollbars() const {
    return (m_Horizontal && m_HorizontalScrollbar) || (m_Vertical && m_VerticalScrollbar);
}

void AutoScrollRect::ResetScrollPosition() {
    SetPosition(m_DefaultScrollPosition);
}

// Sets the bars up again even if they already are, unlike UpdateScrollbar, which does so only for
// a bar that is not yet initialised.
void AutoScrollRect::InitScrollbars() {
    if (m_Horizontal && m_HorizontalScrollbar) {
        m_HorizontalScrollbar->InitQv(this, Engine::RectTransform::Axis::Horizontal);
    }
    if (m_Vertical && m_VerticalScrollbar) {
        m_VerticalScrollbar->InitQv(this, Engine::RectTransform::Axis::Vertical);
    }
}

void AutoScrollRect::SetPosition(Engine::Vector2 position) {
    m_Content->SetAnchoredPosition(position);
    UpdateScrollbars();
}

void AutoScrollRect::UpdateScrollbars() {
    if (m_Horizontal) {
        UpdateScrollbar(m_HorizontalScrollbar.Get(), Engine::RectTransform::Axis::Horizontal);
    }
    if (m_Vertical) {
        UpdateScrollbar(m_VerticalScrollbar.Get(), Engine::RectTransform::Axis::Vertical);
    }
}

void AutoScrollRect::UpdateScrollbar(AutoScrollbar* bar, Engine::RectTransform::Axis axis) {
    if (bar == nullptr) {
        return;
    }
    // A bar is bound to this view on the first position change that reaches it, before its first
    // update.
    if (m_AutoInitScrollbars && !bar->Init()) {
        bar->InitQv(this, axis);
    }
    bar->UpdateQv();
}

void AutoScrollRect::SetPositionToDestination() {
    SetPosition(m_Destination);
    // Cleared before the event is raised, so that a handler may start the next scroll; clearing it
    // afterwards would cancel that move.
    m_Scrolling = false;
    onTargetReached.Raise(m_Target.Get());
}

void AutoScrollRect::AutoScroll(Align align, bool immediate) {
    bool moved = false;
    m_Destination = GetDestination(*m_Target, align, moved, m_Content->AnchoredPosition());
    // A target already in place still raises onTargetReached, at once. If clamping alone altered
    // the destination, moved stays false and the content jumps there without animation.
    if (!moved || immediate) {
        SetPositionToDestination();
        return;
    }
    m_Scrolling = true;
}

Engine::Vector2 AutoScrollRect::GetDestination(Engine::RectTransform& target, Align align, bool& destinationChanged,
                                               Engine::Vector2 start) const {
    destinationChanged = false;
    Engine::Vector2 destination = start;
    Engine::Vector2 targetPosition(0.0f);
    if (m_Horizontal || m_Vertical) {
        // The shift is measured in viewport space and then added to the content's anchored
        // position.
        const Engine::Vector3 local = m_Viewport->InverseTransformPoint(target.Position());
        targetPosition = {local.x, local.y};
    }
    // Unlike a flag that each axis overwrites, a move that only one axis needs is still animated.
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !m_Horizontal : !m_Vertical) {
            continue;
        }
        bool moved = false;
        destination += AxisShift(target, align, moved, axis, targetPosition);
        destinationChanged = destinationChanged || moved;
        // Clamping comes after the shift and does not affect the moved flag, so a target near the
        // end of the content may stop short of the requested alignment.
        if (m_Clamped) {
            destination[axis] = ClampAxis(destination[axis], axis);
        }
    }
    return destination;
}

Engine::Vector2 AutoScrollRect::AxisShift(Engine::RectTransform& target, Align align, bool& destinationChanged,
                                          int axis, Engine::Vector2 targetPosition) const {
    const float viewportSize = m_Viewport->Size()[axis];
    const float viewportPivot = m_Viewport->Pivot()[axis];
    const float position = targetPosition[axis];
    const float size = target.Size()[axis];
    const float pivot = target.Pivot()[axis];
    const float lowMargin = static_cast<float>(axis == 0 ? m_Padding.Left : m_Padding.Bottom);
    const float highMargin = static_cast<float>(axis == 0 ? m_Padding.Right : m_Padding.Top);
    // Each shift is the distance from an edge of the padded target to the same edge of the
    // viewport. Take a viewport of 400 and a target of 100, both with pivot 0.5, no padding, and
    // the target at 180. The viewport spans -200 to 200 and the target 130 to 230, so lowShift is
    // -330 and highShift is -30.
    const float lowShift = (-viewportPivot * viewportSize - position) - (-pivot * size - lowMargin);
    const float highShift = ((1.0f - viewportPivot) * viewportSize - position) - ((1.0f - pivot) * size + highMargin);

    // By default lowShift counts only when positive and highShift only when negative, that is,
    // when the target sticks out on that side. The example above moves by -30, just enough to show
    // it whole.
    float first = lowShift;
    float second = highShift;
    switch (align) {
        case Align::Centered:
            // Equal values make the shift unconditional, since one of the two tests below passes
            // unless the value is 0. Here the target's pivot is brought onto the viewport's pivot:
            // -180 in the example.
            first = -position;
            second = -position;
            break;
        case Align::Left:
        case Align::Top:
            second = lowShift;
            break;
        case Align::Right:
        case Align::Bottom:
            first = highShift;
            break;
        default:
            break;
    }
    destinationChanged = true;
    // Tested first, so a target that sticks out on both sides is aligned to the low edge.
    if (first > 0.0f) {
        return first * Unit(axis);
    }
    if (second < 0.0f) {
        return second * Unit(axis);
    }
    destinationChanged = false;
    return Engine::Vector2(0.0f);
}

float AutoScrollRect::ClampAxis(float value, int axis) const {
    // Content of 1000 in a viewport of 400 may range from -600 to 0. Content smaller than the
    // viewport is held at 0; without the min, the lower bound would exceed the upper one, which
    // std::clamp does not allow.
    const float lower = std::min(m_Viewport->Size()[axis] - m_Content->Size()[axis], 0.0f);
    return std::clamp(value, lower, 0.0f);
}

bool AutoScrollRect::CheckContentParent() const {
    if (!m_Viewport || !m_Content) {
        return true;
    }
    return m_Content->IsChildOf(m_Viewport.Get());
}

}  // namespace Quorvel
