/*
 * Scrolls content under a viewport by finger, wheel, scrollbar or selection. The content's own
 * position holds the scroll state: Measure derives the extents from it afresh, and MoveContent
 * shifts it. A drag moves the content at once and adds up its travel; LateUpdate first settles the
 * layout, then turns that travel into a velocity or, with no finger down, coasts and springs back.
 * Last it compares the extents with those shown before, and updates the bars and raises the event
 * if they differ.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/ui/controls/ControlGeometry.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

// Speeds are in units a second.
constexpr float c_RestSpeed = 8.0f;
constexpr float c_CatchSpeed = 300.0f;  // a tap on content that runs faster only stops it
constexpr float c_RestDistance = 0.05f;
constexpr float c_VelocityResponse = 20.0f;  // how quickly the speed follows the finger, a second
constexpr float c_RubberStiffness = 0.55f;
constexpr float c_SmallestHandle = 0.06f;
constexpr float c_RevealMargin = 24.0f;

/// How far content follows a finger that pulls it past its limit: less and less, and never a whole view.
float RubberBand(float pull, float view) {
    // In a view of 400 a pull of 200 gives 400 - 400 / 1.275, about 86; however long the pull, the
    // result stays below 400.
    return view > 0.0f ? std::copysign(view - view / (std::abs(pull) * c_RubberStiffness / view + 1.0f), pull) : 0.0f;
}

/// The pull that RubberBand turns into that stretch.
float RubberPull(float stretch, float view) {
    // The floor of 1 keeps the division finite when the stretch reaches the whole view.
    const float left = std::max(view - std::abs(stretch), 1.0f);
    return stretch * view / (left * c_RubberStiffness);
}

/// The box of a rectangle in the space of one above it. It goes by local values, which a moving screen leaves exact.
Rect BoxWithin(const RectTransform& rect, const Transform& ancestor) {
    Vector2 min = rect.GetRect().Min();
    Vector2 max = rect.GetRect().Max();
    // Each step goes from a node's space to its parent's by scale and position; rotation plays no
    // part.
    for (const Transform* node = &rect; node && node != &ancestor; node = node->ParentOrNull()) {
        min = min * Vector2(node->LocalScale()) + Vector2(node->LocalPosition());
        max = max * Vector2(node->LocalScale()) + Vector2(node->LocalPosition());
    }
    return {min, max - min};
}

const Registered<ScrollRect> c_ScrollRectType;

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::m_Content);
    type.Field("viewport", &ScrollRect::m_Viewport);
    type.Field("horizontal", &ScrollRect::m_Horizontal);
    type.Field("vertical", &ScrollRect::m_Vertical);
    type.Field("movement", &ScrollRect::m_Movement);
    type.Field("elasticity", &ScrollRect::m_Elasticity);
    type.Field("inertia", &ScrollRect::m_Inertia);
    type.Field("decelerationRate", &ScrollRect::m_DecelerationRate);
    type.Field("wheelStep", &ScrollRect::m_WheelStep);
    type.Field("horizontalBar", &ScrollRect::m_HorizontalBar);
    type.Field("verticalBar", &ScrollRect::m_VerticalBar);
    type.Field("autoHideBars", &ScrollRect::m_AutoHideBars);
    type.Field("onValueChanged", &ScrollRect::OnValueChanged);
}

float ScrollRect::Extent::Overshoot() const {
    // With 500 hidden, a scroll of -30 gives -30, one of 520 gives 20, and anything between the
    // limits gives 0.
    return Scrolled - std::clamp(Scrolled, 0.0f, Hidden);
}

void ScrollRect::SetContent(RectTransform* content) {
    m_Content = content;
}

Ref<RectTransform> ScrollRect::Viewport() const {
    return m_Viewport ? m_Viewport.Get() : GetRectTransform();
}

Vector2 ScrollRect::NormalizedPosition() const {
    // An axis with nothing hidden reports the left or the top end.
    Vector2 position(0.0f, 1.0f);
    for (const int axis : {0, 1}) {
        if (const Extent extent = Measure(axis); extent.Hidden > 0.0f) {
            position[axis] = extent.Scrolled / extent.Hidden;
        }
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::Reveal(const RectTransform& item) {
    const Rect view = Viewport()->GetRect();
    const Rect box = BoxWithin(item, *Viewport());
    for (const int axis : {0, 1}) {
        const float before = view.Min()[axis] + c_RevealMargin - box.Min()[axis];
        const float after = box.Max()[axis] + c_RevealMargin - view.Max()[axis];
        // An item that sticks out on both sides, or on neither, stays put. In a view from 0 to
        // 400, a box from -50 to 30 has before = 74 and moves to 24 to 104. The second move takes
        // back whatever the margin pushed past the limit, as for the first or last item.
        if (Scrolls(axis) && (before > 0.0f) != (after > 0.0f)) {
            MoveContent(axis, before > 0.0f ? before : -after);
            MoveContent(axis, Measure(axis).Overshoot());
        }
    }
    StopMovement();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    // The speed must be read before StopMovement clears it.
    if (glm::length(m_Velocity) > c_CatchSpeed) {
        event.EligibleForClick = false;
    }
    StopMovement();
}

bool ScrollRect::WantsDrag(const PointerEventData& event) const {
    const Vector2 travel = glm::abs(event.Position - event.PressPosition);
    // The axis with the longer travel decides, and a tie counts as vertical.
    return Scrolls(travel.x > travel.y ? 0 : 1);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    m_IsDragging = true;
    // The pointer starts one step back, so that OnDrag also counts the movement that began the
    // drag.
    m_DragPointer = LocalPointIn(*Viewport(), event.Position - event.Delta);
    for (const int axis : {0, 1}) {
        const Extent extent = Measure(axis);
        const float stretch = m_Movement == MovementType::Elastic ? extent.Overshoot() : 0.0f;
        // m_DragScrolled follows the finger without the rubber band. Content caught in mid-bounce
        // is already stretched, so its stretch is turned back into a pull, or the first OnDrag
        // would make it jump: in a view of 400 with 500 hidden, a scroll of 586 becomes a goal of
        // about 700.
        m_DragScrolled[axis] = extent.Scrolled - stretch + RubberPull(stretch, extent.View);
    }
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!m_IsDragging) {
        return;
    }
    const Vector2 pointer = LocalPointIn(*Viewport(), event.Position);
    m_DragScrolled -= pointer - std::exchange(m_DragPointer, pointer);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) {
            continue;
        }
        const Extent extent = Measure(axis);
        float goal = m_DragScrolled[axis];
        const float pull = goal - std::clamp(goal, 0.0f, extent.Hidden);
        if (m_Movement != MovementType::Unrestricted) {
            // Replaces the part past the limit by its stretch. With 500 hidden, a view of 400 and
            // a goal of 700, the pull is 200: elastic content ends at about 586, clamped content
            // at 500.
            goal += (m_Movement == MovementType::Elastic ? RubberBand(pull, extent.View) : 0.0f) - pull;
        }
        MoveContent(axis, extent.Scrolled - goal);
        // Several drag events may come in one frame, so their travel adds up until LateUpdate
        // reads it.
        m_DragTravel[axis] += extent.Scrolled - goal;
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_IsDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    Vector2 move = Vector2(-event.ScrollDelta.x, -event.ScrollDelta.y) * m_WheelStep;
    // An ordinary wheel also turns a view that only scrolls sideways.
    if (!m_Vertical && move.x == 0.0f) {
        move.x = -move.y;
    }
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            MoveContent(axis, move[axis]);
            // Takes any overshoot back at once, so the wheel stops at the limit without a bounce,
            // also in elastic content.
            MoveContent(axis, m_Movement == MovementType::Unrestricted ? 0.0f : Measure(axis).Overshoot());
        }
    }
    StopMovement();
}

void ScrollRect::OnEnable() {
    if (m_HorizontalBar) {
        m_HorizontalBar->OnValueChanged.Subscribe(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (m_VerticalBar) {
        m_VerticalBar->OnValueChanged.Subscribe(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
}

void ScrollRect::LateUpdate() {
    if (!m_Content) {
        return;
    }
    // Limits that are still to be laid out would bounce the content for nothing.
    LayoutRebuilder::RebuildPending();
    // Comes after the layout, since Reveal measures where the item stands.
    FollowSelection();
    const float seconds = Time::UnscaledDelta();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis) || seconds <= 0.0f) {
            continue;
        }
        if (m_IsDragging) {
            // Goes part of the way to this frame's speed, a third of it at 60 frames a second. A
            // finger that rests before it lifts therefore leaves little speed to coast on.
            m_Velocity[axis] =
                Mathf::Lerp(m_Velocity[axis], m_DragTravel[axis] / seconds, seconds * c_VelocityResponse);
        } else {
            Coast(axis, seconds);
        }
    }
    m_DragTravel = {};

    const std::array<Extent, 2> extents{Measure(0), Measure(1)};
    // The new extents are stored before the handlers run, so content moved by a handler is noticed
    // in the next frame.
    if (std::exchange(m_Shown, extents) != extents) {
        ShowOnBar(0, extents[0]);
        ShowOnBar(1, extents[1]);
        OnValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollRect::OnDisable() {
    for (Scrollbar* bar : {m_HorizontalBar.Get(), m_VerticalBar.Get()}) {
        if (bar) {
            bar->OnValueChanged.UnsubscribeAll(this);
        }
    }
    m_IsDragging = false;
    StopMovement();
}

ScrollRect::Extent ScrollRect::Measure(int axis) const {
    if (!m_Content) {
        return {};
    }
    const Rect view = Viewport()->GetRect();
    const Rect content = BoxWithin(*m_Content, *Viewport());
    const float excess = content.Size()[axis] - view.Size()[axis];
    // Content that is smaller than the view rests where its pivot says.
    const float slack = std::max(0.0f, -excess) * m_Content->Pivot()[axis];
    // Moving content by a distance lowers Scrolled by as much, which is why MoveContent takes an
    // overshoot as it is to undo it. Content of 300 with pivot 1 in a view from 0 to 400 rests at
    // the far end, with its minimum at 100: 0 - 100 + a slack of 100 gives 0, no overshoot.
    return {view.Size()[axis], std::max(0.0f, excess), view.Min()[axis] - content.Min()[axis] + slack};
}

void ScrollRect::MoveContent(int axis, float distance) {
    if (m_Content && distance != 0.0f) {
        Vector2 position = m_Content->AnchoredPosition();
        position[axis] += distance;
        m_Content->SetAnchoredPosition(position);
    }
}

void ScrollRect::SetNormalized(int axis, float position) {
    LayoutRebuilder::RebuildPending();
    const Extent extent = Measure(axis);
    // With 500 hidden and 300 scrolled, a position of 0.25 asks for 125 and moves the content by
    // 175.
    MoveContent(axis, extent.Scrolled - position * extent.Hidden);
    m_Velocity[axis] = 0.0f;
}

void ScrollRect::Coast(int axis, float seconds) {
    float& speed = m_Velocity[axis];
    const float overshoot = m_Movement == MovementType::Unrestricted ? 0.0f : Measure(axis).Overshoot();
    if (std::abs(overshoot) > c_RestDistance) {
        // The spring works down to half a unit; the rest is covered in one move, where damping
        // would merely creep. Clamped content takes that one move from any distance.
        const bool springs = m_Movement == MovementType::Elastic && std::abs(overshoot) > 10.0f * c_RestDistance;
        if (springs) {
            // Damping from 0 towards the overshoot yields this frame's step. The speed is passed
            // in and updated, so a fling first carries on past the limit and then turns back.
            MoveContent(axis, Mathf::SmoothDamp(0.0f, overshoot, speed, m_Elasticity, Mathf::Infinity, seconds));
        } else {
            MoveContent(axis, overshoot);
            speed = 0.0f;
        }
        return;
    }
    if (!m_Inertia || std::abs(speed) < c_RestSpeed) {
        speed = 0.0f;
        return;
    }
    // The power makes the slowdown independent of the frame rate: a rate of 0.25 leaves half the
    // speed after half a second, in however many frames.
    speed *= std::pow(m_DecelerationRate, seconds);
    MoveContent(axis, speed * seconds);
    // Clamped content stops at the limit within the frame; elastic content may run past it, and
    // springs back from the next one on.
    if (const float past = Measure(axis).Overshoot(); m_Movement == MovementType::Clamped && past != 0.0f) {
        MoveContent(axis, past);
        speed = 0.0f;
    }
}

void ScrollRect::FollowSelection() {
    const Ref<EventSystem> system = EventSystem::Current();
    const Ref<GameObject> selected = system ? system->CurrentSelectedGameObject() : nullptr;
    // The selection is noted even when it is not revealed, so each change is considered once and
    // the user can scroll away from a selected item afterwards. A selection implies a system, so
    // the last test needs no null check.
    if (std::exchange(m_FollowedSelection, selected).Get() == selected.Get() || !selected || !system->IsNavigating()) {
        return;
    }
    if (const RectTransform* item = RectTransform::Of(selected.Get()); item && item->IsChildOf(m_Content)) {
        Reveal(*item);
    }
}

void ScrollRect::ShowOnBar(int axis, const Extent& extent) {
    Scrollbar* bar = axis == 0 ? m_HorizontalBar : m_VerticalBar;
    if (!bar) {
        return;
    }
    if (m_AutoHideBars) {
        bar->GetGameObject()->SetActive(extent.Hidden > c_RestDistance);
    }
    if (extent.Hidden > 0.0f) {
        // The handle shows the visible share and shrinks while the content is overstretched: a
        // view of 400 with 600 hidden gives 0.4, and an overshoot of 100 makes that 0.3.
        const float shown = (extent.View - std::abs(extent.Overshoot())) / (extent.View + extent.Hidden);
        bar->SetSize(std::max(shown, c_SmallestHandle));
        // A notification would come back through SetNormalized, which sets the velocity to 0.
        bar->SetValueWithoutNotify(extent.Scrolled / extent.Hidden);
    } else {
        bar->SetSize(1.0f);
    }
}

}  // namespace Engine
