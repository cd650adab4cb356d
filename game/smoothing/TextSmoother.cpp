/*
 * Formats the smoothed value as text, either as a percentage or through the composite format.
 */
#include "game/smoothing/TextSmoother.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/text/Culture.h"

namespace Quorvel {

void TextSmoother::Describe(Engine::TypeBuilder<TextSmoother>& type) {
    type.Field("TextFormat", &TextSmoother::m_TextFormat);
    type.Field("TextScore", &TextSmoother::m_TextScore);
    type.Method("ResetFeatMeter", &TextSmoother::ResetFeatMeter);
}

void TextSmoother::ResetFeatMeter() {
    // Must come before RefreshText, which reads the value back.
    m_SmoothedValue.SetValue(0.0f);
    RefreshText();
}

void TextSmoother::RefreshText() {
    const float value = m_SmoothedValue.Value();
    const Engine::Culture& culture = Engine::Culture::Current();
    // One percent sign anywhere selects this branch, and the rest of the format is then ignored:
    // 0.256 gives 26 and the sign, whatever else the format holds.
    if (m_TextFormat.find('%') != std::string::npos) {
        const int percent = Engine::Mathf::RoundToInt(value * 100.0f);
        m_TextScore.SetValue(culture.Format(percent) + "%");
        return;
    }
    m_TextScore.SetValue(culture.FormatComposite(m_TextFormat, value));
}

}  // namespace Quorvel
