/*
 * Resizes its own rectangle to an aspect ratio, immediately and outside the layout passes. The
 * setters, `OnEnable` and the dimension callback all lead to `UpdateRect`, which reads the current
 * sizes, picks a formula by mode and writes the result back. The tracker records which transform
 * properties the fitter drives at the moment, and is emptied when it is disabled.
 */
#include "app/toolkit/layout/CustomAspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<CustomAspectRatioFitter> c_CustomAspectRatioFitterType;

using Axis = Engine::RectTransform::Axis;
using Driven = Engine::DrivenTransformProperties;

}  // namespace

void CustomAspectRatioFitter::Describe(Engine::TypeBuilder<CustomAspectRatioFitter>& type) {
    type.Property("m_AspectMode", &CustomAspectRatioFitter::aspectMode, &CustomAspectRatioFitter::SetAspectMode);
    type.Property("m_AspectRatio", &CustomAspectRatioFitter::aspectRatio, &CustomAspectRatioFitter::SetAspectRatio);
    type.Field("m_LimitInParent", &CustomAspectRatioFitter::m_LimitInParent);
    type.Property("m_Offset", &CustomAspectRatioFitter::Offset, &CustomAspectRatioFitter::SetOffset);
}

void CustomAspectRatioFitter::SetAspectMode(AspectMode mode) {
    m_AspectMode = mode;
    if (IsActiveAndEnabled()) {
        UpdateRect();
    }
}

void CustomAspectRatioFitter::SetAspectRatio(float ratio) {
    m_AspectRatio = ratio;
    if (IsActiveAndEnabled()) {
        UpdateRect();
    }
}

void CustomAspectRatioFitter::SetOffset(float offset) {
    m_Offset = offset;
    if (IsActiveAndEnabled()) {
        UpdateRect();
    }
}

void CustomAspectRatioFitter::OnEnable() {
    LayoutBehaviour::OnEnable();
    UpdateRect();
}

void CustomAspectRatioFitter::OnDisable() {
    m_Tracker.Clear();
    Engine::LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    LayoutBehaviour::OnDisable();
}

void CustomAspectRatioFitter::OnRectTransformDimensionsChange() {
    UpdateRect();
}

void CustomAspectRatioFitter::UpdateRect() {
    // Setting a size below can raise the dimension callback, which leads back here; `m_Updating`
    // turns that nested call away. The ratio is used as a divisor, so zero and negative values
    // leave the rectangle as it is.
    if (m_Updating || !IsActiveAndEnabled() || m_AspectRatio <= 0.0f) {
        return;
    }
    m_Updating = true;
    Engine::RectTransform& rect = *GetRectTransform();
    const Engine::RectTransform* parent = rect.ParentRect();
    // The mode may have changed since the last pass, so the old claims are dropped before the new
    // mode adds its own. With `None` nothing stays driven.
    m_Tracker.Clear();
    switch (m_AspectMode) {
        case AspectMode::WidthControlsHeight: {
            m_Tracker.Add(this, &rect, Driven::SizeDeltaY);
            // A width of 400 at ratio 2 asks for a height of 200. In a parent 180 high with an
            // offset of 10 the limit is 160, and the width stays 400, so the limit wins over the
            // ratio.
            float height = rect.Size().x / m_AspectRatio;
            if (rect.ParentOrNull() != nullptr && parent != nullptr) {
                height = std::min(height, parent->Size().y - 2 * m_Offset);
            }
            rect.SetSizeWithCurrentAnchors(Axis::Vertical, height);
            break;
        }
        case AspectMode::HeightControlsWidth: {
            m_Tracker.Add(this, &rect, Driven::SizeDeltaX);
            float width = rect.Size().y * m_AspectRatio;
            if (rect.ParentOrNull() != nullptr && parent != nullptr) {
                width = std::min(width, parent->Size().x - 2 * m_Offset);
            }
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
            break;
        }
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            m_Tracker.Add(this, &rect, Driven::Anchors | Driven::AnchoredPosition | Driven::SizeDelta);
            // With anchors stretched over the parent, the size delta is the difference from the
            // parent's size, which is what both branches below compute.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetAnchoredPosition({0, 0});
            const Engine::Vector2 room = parent ? parent->Size() : Engine::Vector2(0.0f);
            const bool parentWider = room.y * m_AspectRatio < room.x;
            // Take a parent of 200 by 100 and ratio 1, so the parent is wider. Fitting keeps the
            // height and sets the x delta to 100 - 200 = -100, giving 100 by 100. Enveloping keeps
            // the width and sets the y delta to 200 - 100 = 100, giving 200 by 200.
            if (parentWider != (m_AspectMode == AspectMode::FitInParent)) {
                rect.SetSizeDelta({0.0f, room.x / m_AspectRatio - room.y});
            } else {
                rect.SetSizeDelta({room.y * m_AspectRatio - room.x, 0.0f});
            }
            break;
        }
        case AspectMode::None:
            break;
    }
    m_Updating = false;
}

}  // namespace QBGame::UI::Utils
