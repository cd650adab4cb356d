/*
 * Sizes each axis from the layout utility's minimum or preferred size. The width should be settled
 * before the height, since a wrapped text's preferred height depends on it.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

const Registered<ContentSizeFitter> c_ContentSizeFitterType;

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Property("horizontal", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit);
    type.Property("vertical", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = *GetRectTransform();
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    // The cast relies on Axis numbering horizontal 0 and vertical 1.
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Engine
