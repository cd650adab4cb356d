/*
 * Shows the credits and scrolls them by a timer after a short countdown. OnPrefabLoaded finds the
 * scroll view and content and arms the countdown, FrontUpdate runs it down and starts the timer,
 * and the timer feeds its progress to SetAutoScrollValue. A negative m_TimeBeforeAutoScroll means
 * that no countdown is pending, which is also its value before the prefab has loaded.
 */
#include "app/menus/CreditsState.h"

#include <algorithm>

#include "app/game/StateRegistry.h"
#include "engine/core/time/Time.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/input/Uninput.h"
#include "framework/scene/Finder.h"
#include "framework/timers/QBTimer.h"

namespace QBGame {

CreditsState::CreditsState() : MenuState(EAppState::Credits) {
    m_LogUnregisteredObjects = false;
    m_SortingLayer = ECanvasSortingLayer::ImportantUI;
}

void CreditsState::Enter() {
    LoadPrefab();
    MenuState::Enter();
    LockedBlackFadeOut(nullptr, 0.5f, true);
}

void CreditsState::Exit() {
    MenuState::Exit();
    UnloadPrefab();
    // The timer is missing when OnPrefabLoaded left early, because a named object was not found.
    if (m_AutoScroll) {
        RemoveQBComponent(m_AutoScroll);
    }
}

void CreditsState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    Engine::GameObject* ui = m_GuiPrefab.Get();
    Engine::Ref<Engine::GameObject> panel;
    if (!ZADidaz::Finder::FindSceneObject(panel, ui, "CreditsUI")) {
        return;
    }
    // The partners-only view belongs to the credits panel of the toolkit, which this app does not have yet.
    ReadValue<bool>(Key(EStateExchange::CreditsPartnersOnly), false, true);
    if (!ZADidaz::Finder::FindComponent(m_ScrollRect, ui, "Scroll View", true)) {
        return;
    }
    if (!ZADidaz::Finder::FindSceneObject(m_Content, ui, "Content", true)) {
        return;
    }
    m_AutoScroll = AddQBComponent<ZADidaz::QBTimer>();
    m_AutoScroll->SetValue = [this](float t) { SetAutoScrollValue(t); };
    // Reached only with the scroll view and content found; otherwise the value stays negative and
    // the credits never scroll by themselves.
    m_TimeBeforeAutoScroll = 0.7f;
    m_ScrollRect->OnValueChanged.Subscribe(this, &CreditsState::OnScrollRectValueChanged);
}

void CreditsState::FrontUpdate() {
    MenuState::FrontUpdate();
    if (m_TimeBeforeAutoScroll < 0.0f) {
        return;
    }
    m_TimeBeforeAutoScroll -= Engine::Time::Delta();
    // The early return above lets this run just once per countdown, in the frame that takes it
    // below zero. A content height of 2000 gives 2000 * 0.014 = 28 seconds.
    if (m_TimeBeforeAutoScroll < 0.0f && m_Content && m_AutoScroll) {
        const Engine::RectTransform* content = Engine::RectTransform::Of(m_Content.Get());
        const float height = content != nullptr ? content->Size().y : 0.0f;
        m_AutoScroll->StartTimer(height * 0.014f, ZADidaz::ETimerStyle::Linear, true, ZADidaz::EDeltaTime::Scaled);
    }
}

// Counts the waiting time as scrolling too, so that the countdown can be cancelled before the
// timer starts.
bool CreditsState::IsAutoScrolling() const {
    return m_TimeBeforeAutoScroll >= 0.0f || (m_AutoScroll && m_AutoScroll->IsActive());
}

void CreditsState::SetAutoScrollValue(float t) {
    if (!m_ScrollRect) {
        return;
    }
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Smoothstep, flat at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156, so the position is
    // 0.844. The subtraction below is needed because 1 is the top of the view and 0 the bottom.
    const float eased = clamped * clamped * (3.0f - 2.0f * clamped);
    m_ScrollRect->SetVerticalNormalizedPosition(1.0f - eased);
}

void CreditsState::OnScrollRectValueChanged(Engine::Vector2 /*position*/) {
    if (!IsAutoScrolling() || ZADidaz::Uninput::TouchCount() != 1 || !ZADidaz::Uninput::Touches()[0].IsInvalid()) {
        return;
    }
    // Cancels a countdown still running, while the lines below stop a timer already started.
    m_TimeBeforeAutoScroll = -1.0f;
    if (m_AutoScroll && m_AutoScroll->IsActive()) {
        m_AutoScroll->StopTimer(true);
    }
}

bool CreditsState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    if (button.GetGameObject()->Name().find("Close") == std::string::npos) {
        return false;
    }
    // Count stands for no screen to return to, and then the credits just close.
    const EAppState previous = ReadValue<EAppState>(Key(EStateExchange::PreCreditsState), EAppState::Count, true);
    if (previous != EAppState::Count) {
        RequestState(previous);
    }
    // Both exchange values are reset, so the next opening doesn't inherit them from this one.
    WriteValue(Key(EStateExchange::PreCreditsState), EAppState::Count);
    WriteValue(Key(EStateExchange::CreditsPartnersOnly), false);
    CloseWithAnim(nullptr);
    return true;
}

}  // namespace QBGame
