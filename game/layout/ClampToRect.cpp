/*
 * Gives a rectangle the size delta of a model on the axes chosen for clamping, and leaves its own
 * value on the others.
 */
#include "game/layout/ClampToRect.h"

#include <algorithm>

namespace Quorvel {
namespace {

const Engine::Registered<ClampToRect> c_ClampToRectType("ClampToRect");

}  // namespace

void ClampToRect::Describe(Engine::TypeBuilder<ClampToRect>& type) {
    type.Field("RectTransform", &ClampToRect::m_RectTransform);
    type.Field("RectTransformModel", &ClampToRect::m_RectTransformModel);
    type.Field("ClampWidth", &ClampToRect::m_ClampWidth);
    type.Field("ClampHeight", &ClampToRect::m_ClampHeight);
    type.Field("MaxWidth", &ClampToRect::m_MaxWidth);
    type.Field("MaxHeight", &ClampToRect::m_MaxHeight);
    type.Field("MinWidth", &ClampToRect::m_MinWidth);
    type.Field("MinHeight", &ClampToRect::m_MinHeight);
    type.Method("ClampToSize", &ClampToRect::ClampToSize);
}

void ClampToRect::ClampToSize() {
    float width = (m_ClampWidth ? m_RectTransformModel : m_RectTransform)->SizeDelta().x;
    float height = (m_ClampHeight ? m_RectTransformModel : m_RectTransform)->SizeDelta().y;
    if (m_ClampWidth) {
        // The maximum is applied first and the minimum last, so the minimum wins if the two
        // conflict. A model width of 300 with maximum 200 becomes 200 with minimum 50, but 250
        // with minimum 250. With both bounds left at 0 the width is always 0.
        width = std::min(width, m_MaxWidth);
        if (width < m_MinWidth) {
            width = m_MinWidth;
        }
    }
    if (m_ClampHeight) {
        height = std::min(height, m_MaxHeight);
        if (height < m_MinHeight) {
            height = m_MinHeight;
        }
    }
    // Both axes are written together, so an axis that is not clamped gets back the value read from
    // this same rectangle above.
    m_RectTransform->SetSizeDelta({width, height});
}

}  // namespace Quorvel
