/*
 * Shows or hides a world-space text's object according to whether the text is empty. The text
 * component is looked up once in Start; before that, Text returns an empty string and SetText
 * changes only the visibility.
 */
#include "game/rects/LayoutText.h"

#include "engine/core/text/Utf16.h"

namespace Quorvel {
namespace {

const Engine::Registered<LayoutText> c_LayoutTextType("LayoutText");

}  // namespace

void LayoutText::Describe(Engine::TypeBuilder<LayoutText>& type) {
    type.Method("SetText", &LayoutText::SetText);
}

void LayoutText::Start() {
    m_TextMesh = GetComponent<Engine::WorldText>();
}

std::string LayoutText::Text() const {
    return m_TextMesh ? m_TextMesh->GetText() : std::string();
}

void LayoutText::SetText(const std::string& text) {
    SetVisible(Engine::Utf16::Length(text) > 0);
    if (m_TextMesh) {
        m_TextMesh->SetText(text);
    }
}

// Also false while a parent is inactive, even after SetVisible(true).
bool LayoutText::Visible() const {
    return GetGameObject()->ActiveInHierarchy();
}

void LayoutText::SetVisible(bool visible) {
    GetGameObject()->SetActive(visible);
}

}  // namespace Quorvel
