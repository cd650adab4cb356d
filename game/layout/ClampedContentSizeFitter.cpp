/*
 * Lets the base fitter size the rectangle on one axis, then corrects that axis if it lies outside
 * the bounds. The two passes share `Clamp`, which uses 0 for horizontal and 1 for vertical.
 */
#include "game/layout/ClampedContentSizeFitter.h"

namespace Quorvel {
namespace {

const Engine::Registered<ClampedContentSizeFitter> c_ClampedContentSizeFitterType("ClampedContentSizeFitter");

void SetComponent(Engine::Vector2& vector, Engine::RectTransform::Axis axis, float value) {
    if (axis == Engine::RectTransform::Axis::Horizontal) {
        vector.x = value;
    } else if (axis == Engine::RectTransform::Axis::Vertical) {
        vector.y = value;
    }
}

}  // namespace

void ClampedContentSizeFitter::Describe(Engine::TypeBuilder<ClampedContentSizeFitter>& type) {
    type.Field("minSize", &ClampedContentSizeFitter::m_MinSize);
    type.Field("maxSize", &ClampedContentSizeFitter::m_MaxSize);
}

void ClampedContentSizeFitter::SetLayoutHorizontal() {
    // The base must run first, since `Clamp` reads the size it has just set.
    ContentSizeFitter::SetLayoutHorizontal();
    Clamp(0, HorizontalFit());
}

void ClampedContentSizeFitter::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    Clamp(1, VerticalFit());
}

void ClampedContentSizeFitter::SetMinSize(Engine::RectTransform::Axis axis, float size) {
    SetComponent(m_MinSize, axis, size);
}

void ClampedContentSizeFitter::SetMaxSize(Engine::RectTransform::Axis axis, float size) {
    SetComponent(m_MaxSize, axis, size);
}

void ClampedContentSizeFitter::Clamp(int axis, FitMode mode) {
    // An unconstrained axis is not sized by the fitter, so the bounds leave it alone too.
    if (mode == FitMode::Unconstrained) {
        return;
    }
    Engine::RectTransform& rect = *GetRectTransform();
    const auto rectAxis = static_cast<Engine::RectTransform::Axis>(axis);
    const float size = rect.SizeDelta()[axis];
    // At most one bound is applied per call, the maximum being tested first, so keep the minimum
    // no larger than the maximum. With bounds 50 and 200, a size of 320 becomes 200 and 30 becomes
    // 50; with a maximum of -1, 320 stays.
    if (m_MaxSize[axis] >= 0.0f && size > m_MaxSize[axis]) {
        rect.SetSizeWithCurrentAnchors(rectAxis, m_MaxSize[axis]);
        return;
    }
    if (m_MinSize[axis] >= 0.0f && size < m_MinSize[axis]) {
        rect.SetSizeWithCurrentAnchors(rectAxis, m_MinSize[axis]);
    }
}

}  // namespace Quorvel
