/*
 * Moves a panel's coordinate between a hidden position and that position plus Offset. Init derives
 * the hidden position from where the panel stands, so it must run before Show or SetToDefault
 * relies on it. Show only picks the destination and enters Moving; UpdatePosition does the travel,
 * snaps at the end and raises the resting state. Input blocked by Show is released when that
 * travel arrives.
 */
#include "game/scroll/ScrollingMenu.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/time/Time.h"
#include "game/input/InputManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<ScrollingMenu> c_ScrollingMenuType("ScrollingMenu");

}  // namespace

void ScrollingMenu::Describe(Engine::TypeBuilder<ScrollingMenu>& type) {
    type.Field("parentToMove", &ScrollingMenu::m_ParentToMove);
    type.Field("axis", &ScrollingMenu::m_Axis);
    type.Field("scrollingSpeed", &ScrollingMenu::m_ScrollingSpeed);
    type.Field("distanceTreshold", &ScrollingMenu::m_DistanceTreshold);
    type.Field("scrollOffset", &ScrollingMenu::m_ScrollOffset);
    type.Field("shownByDefault", &ScrollingMenu::m_ShownByDefault);
    type.Field("blockInputsWhenMoving", &ScrollingMenu::m_BlockInputsWhenMoving);
    type.Method("SetToDefault", &ScrollingMenu::SetToDefault);
    type.Method("Show", &ScrollingMenu::Show);
}

void ScrollingMenu::Init(StateHandler handler) {
    m_RectTransform = Engine::RectTransform::Of(this);
    // Any change to the initial state is raised before the new handler is subscribed, so that
    // handler does not hear it.
    SetCurrentState(m_ShownByDefault ? State::Shown : State::Hidden);
    if (handler) {
        OnStateChanged.Clear();
        OnStateChanged.Subscribe(this, std::move(handler));
    }
    // With a scroll offset of 0, a panel 300 wide on the Horizontal axis, shown by default at x =
    // 0, gets -300 as its hidden position, and showing it leads back to 0.
    m_HiddenPosition = Origin() - (m_ShownByDefault ? Offset() : 0.0f) + m_ScrollOffset;
}

void ScrollingMenu::SetToDefault() {
    SetCurrentState(m_ShownByDefault ? State::Shown : State::Hidden);
    SetPosition(m_HiddenPosition + (m_ShownByDefault ? Offset() : 0.0f));
}

void ScrollingMenu::Show(bool show) {
    m_Show = show;
    // A panel in motion passes this test, so a call in mid-travel can reverse it; Moving is then
    // not raised a second time.
    if ((show && m_CurrentState == State::Shown) || (!show && m_CurrentState == State::Hidden)) {
        return;
    }
    SetCurrentState(State::Moving);
    m_Destination = show ? m_HiddenPosition + Offset() : m_HiddenPosition;
    if (m_BlockInputsWhenMoving) {
        BlockInput(true, "Show - ScrollingMenu");
    }
}

void ScrollingMenu::UpdatePosition() {
    if (m_CurrentState != State::Moving) {
        return;
    }
    // The default speed of 10 gives 1000 units a second, or 20 in a frame of 0.02 s.
    const float step = m_ScrollingSpeed * SPEED_MULTIPLIER * Engine::Time::Delta();
    const float next = Engine::Mathf::MoveTowards(Origin(), m_Destination, step);
    if (std::abs(next - m_Destination) > m_DistanceTreshold) {
        SetPosition(next);
        return;
    }
    // Position first, then state, so handlers of the resting state find the panel in its place.
    SetPosition(m_Destination);
    SetCurrentState(m_Show ? State::Shown : State::Hidden);
    if (m_BlockInputsWhenMoving) {
        BlockInput(false, "UpdatePosition - ScrollingMenu");
    }
}

float ScrollingMenu::Origin() const {
    const Engine::Vector2 position = m_ParentToMove->AnchoredPosition();
    return (IsHorizontal() ? position.x : position.y) + m_ScrollOffset;
}

float ScrollingMenu::Offset() const {
    const Engine::Vector2 size = m_RectTransform ? m_RectTransform->Size() : Engine::Vector2(0.0f);
    // With a scroll offset of 0, the plain and R variants of an axis travel in opposite
    // directions; without a rectangle the size counts as zero.
    switch (m_Axis) {
        case Axis::Horizontal:
            return size.x - m_ScrollOffset;
        case Axis::Vertical:
            return -size.y - m_ScrollOffset;
        case Axis::HorizontalR:
            return -size.x - m_ScrollOffset;
        case Axis::VerticalR:
            return size.y - m_ScrollOffset;
    }
    return -m_ScrollOffset;
}

void ScrollingMenu::SetCurrentState(State state) {
    if (state == m_CurrentState) {
        return;
    }
    m_CurrentState = state;
    OnStateChanged.Raise(state);
}

void ScrollingMenu::SetPosition(float position) {
    Engine::Vector2 anchored = m_ParentToMove->AnchoredPosition();
    if (IsHorizontal()) {
        anchored.x = position;
    } else {
        anchored.y = position;
    }
    m_ParentToMove->SetAnchoredPosition(anchored);
}

void ScrollingMenu::BlockInput(bool block, const char* reason) const {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(block, reason);
    }
}

}  // namespace Quorvel
