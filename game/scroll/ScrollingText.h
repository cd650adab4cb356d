#pragma once

#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// A marquee for one line of text: after a pause of two seconds it slides the line to the left, and once past the
/// left bound jumps back for another pause. It only moves while `Enabled`, which `ResetScroll` sets for a line wider
/// than the threshold.
class ScrollingText : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ScrollingText>& type);

    /// Puts the line back and measures it.
    void ResetScroll();

    bool ScrollEnabled() const { return m_Enabled; }
    void SetScrollEnabled(bool enabled) { m_Enabled = enabled; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> m_TextRectTransform;
    float m_InitX = 0.0f;
    float m_OffsetX = 0.0f;
    float m_Timer = 0.0f;
    bool m_Enabled = false;
    int m_TextPixelLengthThreshold = 138;
    float m_ScrollSpeed = 80.0f;
    float m_PosXLeftBound = -20.0f;
};

}  // namespace Quorvel
