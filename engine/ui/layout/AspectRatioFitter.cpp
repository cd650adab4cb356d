/*
 * Derives one side of a rectangle from the other, or both from the parent, whenever a setting, a
 * layout pass or a change of dimensions calls Fit.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

namespace Engine {

const Registered<AspectRatioFitter> c_AspectRatioFitterType;

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Property("mode", &AspectRatioFitter::Mode, &AspectRatioFitter::SetMode);
    type.Property("ratio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::SetMode(AspectMode mode) {
    SetProperty(m_Mode, mode);
    Fit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    SetProperty(m_Ratio, ratio);
    Fit();
}

void AspectRatioFitter::OnEnable() {
    LayoutBehaviour::OnEnable();
    Fit();
}

void AspectRatioFitter::Fit() {
    // Resizing the rectangle can lead back here through OnRectTransformDimensionsChange; the flag
    // ends that recursion. A ratio that is zero, negative or not finite leaves the rectangle
    // alone.
    if (m_IsFitting || !IsActiveAndEnabled() || m_Ratio <= 0.0f || !std::isfinite(m_Ratio)) {
        return;
    }
    m_IsFitting = true;
    RectTransform& rect = *GetRectTransform();
    if (m_Mode == AspectMode::WidthControlsHeight) {
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.Size().x / m_Ratio);
    } else if (m_Mode == AspectMode::HeightControlsWidth) {
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.Size().y * m_Ratio);
    } else if (m_Mode != AspectMode::None && rect.ParentRect()) {
        FitToParent(rect, rect.ParentRect()->Size());
    }
    m_IsFitting = false;
}

void AspectRatioFitter::FitToParent(RectTransform& rect, Vector2 room) const {
    const bool isParentWider = room.x > room.y * m_Ratio;
    // In a room of 400 by 200 with ratio 1, FitInParent takes the height and gives 200 by 200,
    // while EnvelopeParent takes the width and gives 400 by 400.
    const bool takesHeight = isParentWider == (m_Mode == AspectMode::FitInParent);
    const Vector2 size = takesHeight ? Vector2(room.y * m_Ratio, room.y) : Vector2(room.x, room.x / m_Ratio);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    // With anchors stretched over the parent, the delta is the difference from it: 200 by 200 in
    // that room is (-200, 0).
    rect.SetSizeDelta(size - room);
}

}  // namespace Engine
