/*
 * Turns an aspect fitter on or off by the length of the label's text.
 */
#include "game/layout/ClampMinSize.h"

#include "engine/core/text/Utf16.h"

namespace Quorvel {
namespace {

const Engine::Registered<ClampMinSize> c_ClampMinSizeType("ClampMinSize");

}  // namespace

void ClampMinSize::Describe(Engine::TypeBuilder<ClampMinSize>& type) {
    type.Field("ContentRatioFitter", &ClampMinSize::m_ContentRatioFitter);
    type.Method("UpdateVariables", &ClampMinSize::UpdateVariables);
}

void ClampMinSize::UpdateVariables() {
    // Length is in UTF-16 units: "7" is made square, while "12", an empty text and a character
    // that takes a surrogate pair all switch the fitter off.
    if (Engine::Utf16::Length(text->GetText()) == 1) {
        m_ContentRatioFitter->SetMode(Engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
        m_ContentRatioFitter->SetAspectRatio(1.0f);
        return;
    }
    m_ContentRatioFitter->SetMode(Engine::AspectRatioFitter::AspectMode::None);
}

}  // namespace Quorvel
