/*
 * Turns the safe area from pixels into canvas units and applies it as the panel's offsets, then
 * reduces the inner margin by those offsets. The order in `Start` matters, since the margin step
 * reads what the first step wrote to the panel.
 */
#include "app/toolkit/layout/SafeAreaUI.h"

#include <algorithm>

#include "app/toolkit/layout/ScreenArea.h"
#include "engine/ui/canvas/RectTransform.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<SafeAreaUI> c_SafeAreaUIType;

}  // namespace

void SafeAreaUI::Describe(Engine::TypeBuilder<SafeAreaUI>& type) {
    type.Field("m_UseSmartMargin", &SafeAreaUI::m_UseSmartMargin);
    type.Field("m_Margin", &SafeAreaUI::m_Margin);
}

Engine::Vector2 SafeAreaUI::ClampMinVector(Engine::Vector2 value, float min) {
    return {std::max(value.x, min), std::max(value.y, min)};
}

Engine::Vector2 SafeAreaUI::ClampMaxVector(Engine::Vector2 value, float max) {
    return {std::min(value.x, max), std::min(value.y, max)};
}

void SafeAreaUI::Start() {
    QBBehaviour::Start();
    HandleSafeArea();
    HandleSmartMargin();
}

void SafeAreaUI::HandleSafeArea() {
    Engine::RectTransform* rect = Engine::RectTransform::Of(this);
    if (rect == nullptr) {
        return;
    }
    const ScreenArea area = ScreenArea::Of(*this);
    const Engine::Rect& safe = area.safeArea;
    // On a screen 2000 high with a safe area from y = 100 to 1900 and scale 2, the lower offset is
    // 50 and the upper one (1900 - 2000) / 2 = -50.
    const Engine::Vector2 lower = Engine::Vector2(safe.x, safe.y) / area.scale;
    const Engine::Vector2 upper = (Engine::Vector2(safe.XMax(), safe.YMax()) - area.screen) / area.scale;
    rect->SetOffsets(lower, upper);
}

void SafeAreaUI::HandleSmartMargin() {
    Engine::RectTransform* panel = Engine::RectTransform::Of(this);
    if (!m_UseSmartMargin || !m_Margin || panel == nullptr) {
        return;
    }
    // A margin of 80 with an inset of 50 keeps 30, and one of 30 becomes 0 instead of negative.
    // The subtraction works on the current margin, so a second call would take the inset off
    // again.
    m_Margin->SetOffsetMin(ClampMinVector(m_Margin->OffsetMin() - panel->OffsetMin(), 0.0f));
    m_Margin->SetOffsetMax(ClampMaxVector(m_Margin->OffsetMax() - panel->OffsetMax(), 0.0f));
}

}  // namespace QBGame::UI::Utils
