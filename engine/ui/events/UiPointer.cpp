/*
 * Turns the movement and presses of one pointer into handler calls. MoveTo finds the object under
 * the pointer and must run before Press and Scroll, which act on that hit. Press fixes who gets
 * the click, the release and the drag; later moves may start the drag, and Release or Leave ends
 * it all. Each handler gets the same m_Event, so a flag that one clears steers the steps after it.
 */
#include "engine/ui/events/UiPointer.h"

#include <algorithm>
#include <utility>

#include "engine/core/object/ProcessState.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine {
namespace {

// Kept between hit tests so that the vector's storage is reused.
struct HitBuffer {
    std::vector<GraphicHit> Hits;
};

/// The nearest draggable object at or above `first` that wants this drag, or else `first`.
GameObject* ChooseDragTarget(GameObject& first, const PointerEventData& event) {
    for (Transform* node = first.GetTransform(); node; node = node->ParentOrNull()) {
        const IDragHandler* handler = ExecuteEvents::FirstHandler<IDragHandler>(*node->GetGameObject());
        if (handler && handler->WantsDrag(event)) {
            return node->GetGameObject();
        }
    }
    // When nobody wants the drag, the first object gets it after all.
    return &first;
}

// With an area from x = 100 to 200 and a slack of 10, a pointer at x = 205 and level with the area
// is 5 away and counts. A pointer inside has distance 0 and does not, so a graphic that covers the
// object still takes the hover.
bool IsJustOutside(const GameObject& object, Vector2 position, float slack) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    const Rect area = RectTransformUtility::ScreenRect(*RectTransform::Of(&object));
    const float distance = glm::distance(position, glm::clamp(position, area.Min(), area.Max()));
    return distance > 0.0f && distance <= slack;
}

}  // namespace

GameObject* UiPointer::HitTest(Vector2 position) {
    std::vector<GraphicHit>& hits = ProcessState<HitBuffer>().Hits;
    Canvases::Raycast(position, hits);
    return hits.empty() ? nullptr : hits.front().Target->GetGameObject();
}

void UiPointer::MoveTo(Vector2 position, float dragThreshold) {
    // An unpressed pointer that was over nothing reports no movement, so a finger that lands does
    // not seem to jump from where the last one lifted.
    m_Event.Delta = m_Hovered.empty() && !m_IsPressed ? Vector2(0.0f) : position - m_Event.Position;
    m_Event.Position = position;
    const bool isFarEnough = glm::distance(position, m_Event.PressPosition) >= dragThreshold;
    GameObject* hit = HitTest(position);
    // A control that shrinks under a resting finger is not left by it.
    const bool hasSlippedOff =
        m_IsPressed && !isFarEnough && m_Event.Hit && IsJustOutside(*m_Event.Hit, position, dragThreshold);
    // Keeping the old hit also lets a release there count as a click.
    Hover(hasSlippedOff ? m_Event.Hit.Get() : hit);
    if (!m_Event.PointerDrag || m_Event.Delta == Vector2(0.0f)) {
        return;
    }
    if (!m_Event.Dragging && (isFarEnough || !m_Event.UseDragThreshold)) {
        BeginDrag();
    }
    // The move that begins a drag sends both OnBeginDrag and the first OnDrag.
    if (m_Event.Dragging) {
        ExecuteEvents::Execute(m_Event.PointerDrag, m_Event, &IDragHandler::OnDrag);
    }
}

void UiPointer::Press(EventSystem& system, int clickCount) {
    m_IsPressed = true;
    m_Event.PressPosition = m_Event.Position;
    m_Event.Delta = {};
    m_Event.ClickCount = clickCount;
    // Both flags are set before any handler runs, since the handlers called below may clear them.
    m_Event.UseDragThreshold = true;
    m_Event.EligibleForClick = true;

    system.SetNavigating(false);
    // A press outside the selected control deselects it; one on the control or on a child without
    // its own select handler does not.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(m_Event.Hit) != system.CurrentSelectedGameObject()) {
        system.SetSelectedGameObject(nullptr);
    }
    m_ClickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(m_Event.Hit);
    m_Event.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(m_Event.Hit);
    m_Event.PointerPress = ExecuteEvents::ExecuteHierarchy(m_Event.Hit, m_Event, &IPointerDownHandler::OnPointerDown);
    // Without a pointer-down handler the click target counts as pressed, so if it also takes the
    // drag itself, BeginDrag leaves its click alive.
    if (!m_Event.PointerPress) {
        m_Event.PointerPress = m_ClickTarget;
    }
    ExecuteEvents::Execute(m_Event.PointerDrag, m_Event, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void UiPointer::Release() {
    if (!std::exchange(m_IsPressed, false)) {
        return;
    }
    // Decided before OnPointerUp runs, as that handler may change what is hit. The press and the
    // release may hit different children as long as both lead to the same click handler.
    const bool isClick =
        m_Event.EligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(m_Event.Hit) == m_ClickTarget;
    ExecuteEvents::Execute(m_Event.PointerPress, m_Event, &IPointerUpHandler::OnPointerUp);
    if (isClick) {
        ExecuteEvents::Execute(m_ClickTarget, m_Event, &IPointerClickHandler::OnPointerClick);
    }
    if (m_Event.Dragging) {
        ExecuteEvents::Execute(m_Event.PointerDrag, m_Event, &IEndDragHandler::OnEndDrag);
    }
    m_Event.Dragging = false;
    m_Event.PointerPress = nullptr;
    m_Event.PointerDrag = nullptr;
}

void UiPointer::Scroll(Vector2 notches) {
    m_Event.ScrollDelta = notches;
    ExecuteEvents::ExecuteHierarchy(m_Event.Hit, m_Event, &IScrollHandler::OnScroll);
    m_Event.ScrollDelta = {};
}

void UiPointer::Leave() {
    // Has to precede Release, which would otherwise send a click.
    m_Event.EligibleForClick = false;
    Release();
    Hover(nullptr);
}

void UiPointer::Hover(GameObject* hit) {
    // When the hit reads as null but objects are still listed as hovered, they are still owed
    // their exit events.
    if (hit == m_Event.Hit && (hit || m_Hovered.empty())) {
        return;
    }
    m_Event.Hit = hit;
    std::vector<Ref<GameObject>> now;
    for (Transform* node = hit ? hit->GetTransform() : nullptr; node; node = node->ParentOrNull()) {
        now.emplace_back(node->GetGameObject());
    }
    // Going from C in B in A to D in A sends exit to C and B, then enter to D; A gets neither. The
    // list is replaced before any handler runs.
    const std::vector<Ref<GameObject>> before = std::exchange(m_Hovered, now);
    for (GameObject* object : before) {
        if (std::ranges::find(now, object, &Ref<GameObject>::Get) == now.end()) {
            ExecuteEvents::Execute(object, m_Event, &IPointerExitHandler::OnPointerExit);
        }
    }
    for (GameObject* object : now) {
        if (std::ranges::find(before, object, &Ref<GameObject>::Get) == before.end()) {
            ExecuteEvents::Execute(object, m_Event, &IPointerEnterHandler::OnPointerEnter);
        }
    }
}

void UiPointer::BeginDrag() {
    m_Event.PointerDrag = ChooseDragTarget(*m_Event.PointerDrag, m_Event);
    // When a scroll view takes the drag from a pressed button, the button gets its pointer-up now
    // and no click. Clearing PointerPress keeps Release from sending a second one.
    if (m_Event.PointerPress.Get() != m_Event.PointerDrag.Get()) {
        m_Event.EligibleForClick = false;
        ExecuteEvents::Execute(m_Event.PointerPress, m_Event, &IPointerUpHandler::OnPointerUp);
        m_Event.PointerPress = nullptr;
    }
    m_Event.Dragging = true;
    ExecuteEvents::Execute(m_Event.PointerDrag, m_Event, &IBeginDragHandler::OnBeginDrag);
}

}  // namespace Engine
