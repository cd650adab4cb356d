/*
 * Works out how many pixels one canvas unit takes, and has the canvas beside it fitted again when
 * a setting changes. The setters store their value and call Apply, which leads to
 * Canvas::FitToScreen, and that asks this scaler for the scale.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/Canvas.h"

namespace Engine {
namespace {

const Registered<CanvasScaler> c_CanvasScalerType;

}  // namespace

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Property("mode", &CanvasScaler::Mode, &CanvasScaler::SetMode);
    type.Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
    type.Property("reference", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution);
    type.Property("matchMode", &CanvasScaler::MatchMode, &CanvasScaler::SetMatchMode);
    type.Property("match", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 screenPixels) const {
    if (m_Mode == ScaleMode::ConstantPixelSize) {
        return m_ScaleFactor;
    }
    const Vector2 ratio = screenPixels / glm::max(m_ReferenceResolution, 1.0f);
    // On 2160 by 2340 pixels with a reference of 1080 by 2340 the ratios are 2 and 1. Expand takes
    // 1, so the whole reference fits with width to spare; Shrink takes 2, leaving 1170 units of
    // height.
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        default:
            // A geometric blend, so opposite ratios cancel: 2 and 0.5 at a match of 0.5 give 1.
            return std::pow(ratio.x, 1.0f - m_Match) * std::pow(ratio.y, m_Match);
    }
}

void CanvasScaler::SetMode(ScaleMode mode) {
    m_Mode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    m_ScaleFactor = factor;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    m_ReferenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode mode) {
    m_MatchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_Match = match;
    Apply();
}

void CanvasScaler::Apply() {
    // Does nothing while inactive; OnEnable applies the stored settings later.
    if (const Ref<Canvas> canvas = IsActiveAndEnabled() ? GetComponent<Canvas>() : nullptr) {
        canvas->FitToScreen();
    }
}

}  // namespace Engine
