/*
 * Moves the cursor's own transform along m_Direction, as far as its curve says for the position's
 * share of the range.
 */
#include "game/progress/CursorBarTransform.h"

#include "game/progress/ProgressValues.h"

namespace Quorvel {
namespace {

const Engine::Registered<CursorBarTransform> c_CursorBarTransformType("Quorvel.CursorBarTransform");

}  // namespace

void CursorBarTransform::Describe(Engine::TypeBuilder<CursorBarTransform>& type) {
    type.Property("Direction", &CursorBarTransform::Direction, &CursorBarTransform::SetDirection);
}

void CursorBarTransform::SetDirection(Engine::Vector3 value) {
    if (ChangeDirection(m_Direction, value)) {
        Dirty = true;
    }
}

void CursorBarTransform::OnDirty() {
    CursorProgress::OnDirty();
    // Equal bounds would divide by zero, so the transform then stays put. With Min 0, Max 200,
    // Position 50 and a linear curve, the factor is 0.25.
    if (Max() != Min()) {
        GetTransform()->SetLocalPosition(m_Direction * Curve().Evaluate((Position() - Min()) / (Max() - Min())));
    }
}

}  // namespace Quorvel
