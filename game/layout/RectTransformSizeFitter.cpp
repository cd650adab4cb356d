/*
 * Compares its own rectangle with the driving one each frame, axis by axis, and writes a size only
 * where the axis is set to follow and the two differ.
 */
#include "game/layout/RectTransformSizeFitter.h"

namespace Quorvel {
namespace {

const Engine::Registered<RectTransformSizeFitter> c_RectTransformSizeFitterType("RectTransformSizeFitter");

}  // namespace

void RectTransformSizeFitter::Describe(Engine::TypeBuilder<RectTransformSizeFitter>& type) {
    type.Field("m_HorizontalFit", &RectTransformSizeFitter::m_HorizontalFit);
    type.Field("m_VerticalFit", &RectTransformSizeFitter::m_VerticalFit);
    type.Field("drivingRectTransform", &RectTransformSizeFitter::m_DrivingRectTransform);
}

void RectTransformSizeFitter::Update() {
    // A rectangle once found is kept, while a failed lookup is tried again on the next frame.
    if (!m_Rect) {
        m_Rect = Engine::RectTransform::Of(this);
    }
    if (!m_Rect || !m_DrivingRectTransform) {
        return;
    }
    FitAxis(*m_Rect, 0, m_HorizontalFit);
    FitAxis(*m_Rect, 1, m_VerticalFit);
}

void RectTransformSizeFitter::FitAxis(Engine::RectTransform& own, int axis, FitMode mode) {
    if (mode != FitMode::RectTransformSize) {
        return;
    }
    // Axis 0 reads x, the width, and axis 1 reads y, the height; the same number is cast to the
    // transform's axis below.
    const float driving = m_DrivingRectTransform->Size()[axis];
    // With a driving width of 300 and an own width of 280, this frame sets 300 and the next finds
    // them equal and writes nothing.
    if (own.Size()[axis] != driving) {
        own.SetSizeWithCurrentAnchors(static_cast<Engine::RectTransform::Axis>(axis), driving);
    }
}

}  // namespace Quorvel
