/*
 * Scrolls a text leftwards in a loop of pause, travel and jump back. Awake stores the home x that
 * the jump and the reset return to, so it has to run before ResetScroll. ResetScroll measures the
 * text and decides whether Update may move it.
 */
#include "game/scroll/ScrollingText.h"

#include <algorithm>

#include "engine/core/time/Time.h"

namespace Quorvel {
namespace {

const Engine::Registered<ScrollingText> c_ScrollingTextType("ScrollingText");

constexpr float c_Pause = 2.0f;  // seconds before the line moves

}  // namespace

void ScrollingText::Describe(Engine::TypeBuilder<ScrollingText>& type) {
    type.Field("Enabled", &ScrollingText::m_Enabled);
    type.Field("TextPixelLengthThreshold", &ScrollingText::m_TextPixelLengthThreshold);
    type.Field("ScrollSpeed", &ScrollingText::m_ScrollSpeed);
    type.Field("PosXLeftBound", &ScrollingText::m_PosXLeftBound);
    type.Method("ResetScroll", &ScrollingText::ResetScroll);
}

void ScrollingText::Awake() {
    m_TextRectTransform = Engine::RectTransform::Of(this);
    if (m_TextRectTransform) {
        m_InitX = m_TextRectTransform->AnchoredPosition().x;
    }
}

void ScrollingText::Update() {
    m_Timer += Engine::Time::Delta();
    // The timer also runs while scrolling is disabled, so enabling it later may start the movement
    // without a pause.
    if (m_Timer < c_Pause || !m_Enabled || !m_TextRectTransform) {
        return;
    }
    Engine::Vector2 position = m_TextRectTransform->AnchoredPosition();
    // The default speed of 80 moves 8 units a second, so going from x = 0 to the default bound of
    // -20 takes about 2.5 seconds.
    position.x -= m_ScrollSpeed / 10.0f * Engine::Time::Delta();
    m_OffsetX = position.x;
    if (position.x < m_PosXLeftBound) {
        position.x = m_InitX;
        m_Timer = 0.0f;
        m_OffsetX = position.x;
    }
    m_TextRectTransform->SetAnchoredPosition(position);
}

void ScrollingText::ResetScroll() {
    m_Timer = 0.0f;
    if (!m_TextRectTransform) {
        m_Enabled = false;
        return;
    }
    m_TextRectTransform->SetAnchoredPosition({m_InitX, m_TextRectTransform->AnchoredPosition().y});
    const Engine::Ref<Engine::Text> text = GetComponent<Engine::Text>();
    if (!text || text->GetText().empty()) {
        m_Enabled = false;
        return;
    }
    const int count = text->CharacterCount();
    if (count == 0) {
        m_Enabled = false;
        return;
    }
    // Measured from the left edge of the first character to the right edge of the last; a width
    // equal to the threshold does not scroll.
    const float width = text->CharacterRect(count - 1).XMax() - text->CharacterRect(0).XMin();
    m_Enabled = width > static_cast<float>(m_TextPixelLengthThreshold);
}

}  // namespace Quorvel
