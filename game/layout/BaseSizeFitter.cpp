/*
 * Publishes the fit axis and the `Fit` call to content under fixed names, and reads the size of
 * the fitter's own rectangle.
 */
#include "game/layout/BaseSizeFitter.h"

namespace Quorvel {

void BaseSizeFitter::Describe(Engine::TypeBuilder<BaseSizeFitter>& type) {
    type.Field("axis", &BaseSizeFitter::m_Axis);
    type.Method("Fit", &BaseSizeFitter::Fit);
}

Engine::Vector2 BaseSizeFitter::Size() const {
    const Engine::RectTransform* rect = Engine::RectTransform::Of(this);
    return rect != nullptr ? rect->Size() : Engine::Vector2(0.0f);
}

}  // namespace Quorvel
