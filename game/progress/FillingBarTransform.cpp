/*
 * Turns a part's begin and end into shares of the bar's range, passes them through the curve, then
 * moves its own transform to the start and stretches `Scalable` to the length.
 */
#include "game/progress/FillingBarTransform.h"

#include <algorithm>

#include "game/progress/ProgressValues.h"

namespace Quorvel {
namespace {

const Engine::Registered<FillingBarTransform> c_FillingBarTransformType("Quorvel.FillingBarTransform");

}  // namespace

void FillingBarTransform::Describe(Engine::TypeBuilder<FillingBarTransform>& type) {
    type.Field("Scalable", &FillingBarTransform::Scalable);
    type.Property("Direction", &FillingBarTransform::Direction, &FillingBarTransform::SetDirection);
}

void FillingBarTransform::SetDirection(Engine::Vector3 value) {
    if (ChangeDirection(m_Direction, value)) {
        Dirty = true;
    }
}

void FillingBarTransform::OnDirty() {
    const float range = Max() - Min();
    // A new part has minimum and maximum both 0, so this keeps the divisions below from dividing
    // by zero.
    if (range == 0.0f) {
        return;
    }
    const float begin = std::clamp(Begin(), Min(), Max());
    const float end = std::clamp(End(), Min(), Max());
    // With a linear curve, a range of 0 to 10 and a part from 2 to 5, start is 0.2 and length 0.3.
    const float start = Curve().Evaluate((begin - Min()) / range);
    const float length = Curve().Evaluate((end - begin) / range);
    GetTransform()->SetLocalPosition(m_Direction * start);
    if (Scalable) {
        // Only the axis along the direction shrinks: (1, 0, 0) with length 0.3 gives the scale
        // (0.3, 1, 1).
        Scalable->SetLocalScale(Engine::Vector3(1.0f) + m_Direction * (length - 1.0f));
    }
}

}  // namespace Quorvel
