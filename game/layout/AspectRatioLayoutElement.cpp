/*
 * Works out one axis of a layout size from the rectangle's current size on the other. Each pass
 * first zeroes its own axis, so an axis that the mode does not drive asks for no space.
 */
#include "game/layout/AspectRatioLayoutElement.h"

namespace Quorvel {
namespace {

const Engine::Registered<AspectRatioLayoutElement> c_AspectRatioLayoutElementType("AspectRatioLayoutElement");

}  // namespace

void AspectRatioLayoutElement::Describe(Engine::TypeBuilder<AspectRatioLayoutElement>& type) {
    type.Field("aspectMode", &AspectRatioLayoutElement::m_AspectMode);
    type.Field("aspectRatio", &AspectRatioLayoutElement::m_AspectRatio);
    type.Field("priority", &AspectRatioLayoutElement::m_Priority);
}

void AspectRatioLayoutElement::Awake() {
    m_RectTransform = Engine::RectTransform::Of(this);
}

void AspectRatioLayoutElement::CalculateLayoutInputHorizontal() {
    m_Width = 0.0f;
    // Both passes write this shared value by the same rule, so their order does not matter to it.
    m_Flexible = m_AspectMode == AspectMode::None ? 1.0f : 0.0f;
    if (m_AspectMode == AspectMode::HeightControlsWidth && m_RectTransform) {
        // The ratio is a plain factor in either mode: height 50 with ratio 2 gives width 100, and
        // in the vertical pass width 50 gives height 100.
        m_Width = m_RectTransform->Size().y * m_AspectRatio;
    }
}

void AspectRatioLayoutElement::CalculateLayoutInputVertical() {
    m_Height = 0.0f;
    m_Flexible = m_AspectMode == AspectMode::None ? 1.0f : 0.0f;
    if (m_AspectMode == AspectMode::WidthControlsHeight && m_RectTransform) {
        m_Height = m_RectTransform->Size().x * m_AspectRatio;
    }
}

}  // namespace Quorvel
