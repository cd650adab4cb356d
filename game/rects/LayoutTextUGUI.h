#pragma once

#include <string>

#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// A UI text whose mask opens to its authored height while the text is there and closes while it is empty. The
/// opening follows `_Animate`, from 0 at the old height to 1 at the new one, which a clip may key; left at 1 the mask
/// takes the new height in the late update after the change.
class LayoutTextUGUI : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LayoutTextUGUI>& type);

    std::string Text();
    void SetText(const std::string& text);
    /// Taken from the same object when missing.
    Engine::Text* TextMesh();

    float OldValue() const { return m_OldValue; }
    float NewValue() const { return m_NewValue; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);
    float Animate() const { return m_Animate; }
    void SetAnimate(float progress);

    Engine::Ref<Engine::Text> m_TextMesh;
    Engine::Ref<Engine::RectTransform> m_MaskTransform;
    float m_Height = 0.0f;
    bool m_Visible = true;
    float m_Animate = 1.0f;
    float m_OldValue = 0.0f;
    float m_NewValue = 0.0f;
};

}  // namespace Quorvel
