/*
 * Collects the mouse buttons whose touches began this frame and invalidates the losers by their
 * place in Uninput's touch list. The rules sit in a table keyed by the pair in enum order, so
 * storing and looking up both sort the pair first. It has to update before the gestures it should
 * affect, since one updated earlier has already read the touch.
 */
#include "framework/gestures/MouseLimiter.h"

#include <algorithm>
#include <utility>

#include "engine/core/device/Device.h"
#include "framework/input/Uninput.h"

namespace ZADidaz {

void MouseLimiter::Initialize() {
    UninputComponent::Initialize();
    using enum Engine::RuntimePlatform;
    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    constexpr Engine::RuntimePlatform c_Desktops[] = {OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, LinuxPlayer};
    // On any other platform Update returns at once and the rules have no effect.
    m_Active = std::ranges::find(c_Desktops, platform) != std::end(c_Desktops);
}

void MouseLimiter::Update() {
    if (!m_Active) {
        return;
    }
    UninputComponent::Update();
    CheckForInputConflict();
}

void MouseLimiter::CheckForInputConflict() {
    const TouchTable::Records& touches = Uninput::Touches();
    const int count = Uninput::TouchCount();
    for (int index = 0; index < count; ++index) {
        // The list is packed, so a touch's place in it is not its button: the mouse's finger number is.
        const STouch& touch = touches[index];
        // Counts presses that begin in this frame: with Left already held, pressing Right gives
        // one entry and no conflict. The cast makes finger 0 Left, 1 Right and 2 Middle, so the
        // enum order must match the finger numbers.
        if (touch.Phase == ETouchPhase::Began && touch.FingerID >= 0 && touch.FingerID < TouchTable::c_MaxMouseButton) {
            m_TestButtons.push_back({static_cast<EMouseButton>(touch.FingerID), index});
        }
    }
    if (m_TestButtons.size() == 2) {
        // A pair without a rule yields an empty list, and both presses stand.
        for (const EMouseButton loser : GetTouchesToInvalidate(m_TestButtons[0].Button, m_TestButtons[1].Button)) {
            for (const Pressed& pressed : m_TestButtons) {
                if (pressed.Button == loser) {
                    Uninput::InvalidateTouch(pressed.Index);
                }
            }
        }
    } else if (m_TestButtons.size() > 2) {
        // Rules cover pairs only, so with more buttons there is no winner to look up.
        for (const Pressed& pressed : m_TestButtons) {
            Uninput::InvalidateTouch(pressed.Index);
        }
    }
    // Presses left here would be counted again with those of the next frame.
    m_TestButtons.clear();
}

void MouseLimiter::OrderPriority(EMouseButton& btn1, EMouseButton& btn2) {
    // Puts (Right, Left) and (Left, Right) into the same table entry, [Left][Right].
    if (btn2 < btn1) {
        std::swap(btn1, btn2);
    }
}

void MouseLimiter::AddLimit(EMouseButton btn1, EMouseButton btn2, EMouseButton priority) {
    OrderPriority(btn1, btn2);
    m_PriorityTable[btn1][btn2] = priority;
}

MouseLimiter::EMouseButton MouseLimiter::GetPriority(EMouseButton btn1, EMouseButton btn2) const {
    OrderPriority(btn1, btn2);
    // Uses find because operator[] would insert an empty entry and cannot be called on a const
    // map.
    const auto first = m_PriorityTable.find(btn1);
    if (first == m_PriorityTable.end()) {
        // Count means no rule, as distinct from a stored None, which makes both buttons lose.
        return EMouseButton::Count;
    }
    const auto rule = first->second.find(btn2);
    return rule == first->second.end() ? EMouseButton::Count : rule->second;
}

std::vector<MouseLimiter::EMouseButton> MouseLimiter::GetTouchesToInvalidate(EMouseButton btn1,
                                                                             EMouseButton btn2) const {
    OrderPriority(btn1, btn2);
    const EMouseButton rule = GetPriority(btn1, btn2);
    if (rule == EMouseButton::None) {
        return {btn1, btn2};
    }
    if (rule == btn1) {
        return {btn2};
    }
    if (rule == btn2) {
        return {btn1};
    }
    // Reached without a rule, or when the priority names a button outside the pair; neither press
    // loses.
    return {};
}

}  // namespace ZADidaz
