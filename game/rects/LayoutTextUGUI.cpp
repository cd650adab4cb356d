/*
 * Opens and closes a mask around a UI text by animating the mask's height. SetText and SetVisible
 * only record the old and new heights; SetAnimate blends between them and resizes the mask.
 * LateUpdate repeats this each frame with the current progress, so a change of text or of the
 * animated field takes effect there.
 */
#include "game/rects/LayoutTextUGUI.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/text/Utf16.h"

namespace Quorvel {
namespace {

const Engine::Registered<LayoutTextUGUI> c_LayoutTextUGUIType("LayoutTextUGUI");

}  // namespace

void LayoutTextUGUI::Describe(Engine::TypeBuilder<LayoutTextUGUI>& type) {
    type.Field("maskTransform", &LayoutTextUGUI::m_MaskTransform);
    type.Field("_Animate", &LayoutTextUGUI::m_Animate);
    type.Method("SetText", &LayoutTextUGUI::SetText);
}

void LayoutTextUGUI::Awake() {
    // The height must be read before SetAnimate first resizes the mask, or a partly closed height
    // would count as fully open.
    m_Height = m_MaskTransform ? m_MaskTransform->SizeDelta().y : 0.0f;
}

void LayoutTextUGUI::OnEnable() {
    SetText(Text());
    // Jumps straight to the end height, so enabling shows no opening movement.
    SetAnimate(1.0f);
}

void LayoutTextUGUI::LateUpdate() {
    SetAnimate(m_Animate);
}

Engine::Text* LayoutTextUGUI::TextMesh() {
    if (!m_TextMesh) {
        m_TextMesh = GetComponent<Engine::Text>();
    }
    return m_TextMesh.Get();
}

std::string LayoutTextUGUI::Text() {
    Engine::Text* text = TextMesh();
    return text != nullptr ? text->GetText() : std::string();
}

void LayoutTextUGUI::SetText(const std::string& text) {
    const int length = Engine::Utf16::Length(text);
    // Must precede the update of m_Visible, as it needs the previous state. A new text replacing
    // another gives equal heights and no movement.
    m_OldValue = m_Visible ? m_Height : 0.0f;
    m_NewValue = length >= 1 ? m_Height : 0.0f;
    m_Visible = length > 0;
    if (Engine::Text* mesh = TextMesh()) {
        mesh->SetText(text);
    }
}

void LayoutTextUGUI::SetVisible(bool visible) {
    m_OldValue = m_Visible ? m_Height : 0.0f;
    m_NewValue = visible ? m_Height : 0.0f;
    m_Visible = visible;
}

void LayoutTextUGUI::SetAnimate(float progress) {
    m_Animate = progress;
    if (!m_MaskTransform) {
        return;
    }
    // With an old height of 0, a new one of 40 and progress 0.25, the mask is 10 high. Progress
    // outside 0 to 1 is clamped here only.
    const float height = m_OldValue + Engine::Mathf::Clamp01(progress) * (m_NewValue - m_OldValue);
    m_MaskTransform->SetSizeDelta({m_MaskTransform->SizeDelta().x, height});
}

}  // namespace Quorvel
