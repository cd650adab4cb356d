/*
 * Steps a float toward an integer target, so the value passes through fractions; while held, the
 * step is skipped and both value and velocity stay as they are.
 */
#include "game/smoothing/SmoothInt.h"

namespace Quorvel {
namespace {

const Engine::Registered<SmoothInt> c_SmoothIntType;

}  // namespace

void SmoothInt::Describe(Engine::TypeBuilder<SmoothInt>& type) {
    type.Field("Target", &SmoothInt::m_Target);
    type.Field("Hold", &SmoothInt::m_Hold);
    type.Method("Reset", &SmoothInt::Reset);
}

void SmoothInt::Update() {
    if (!m_Hold) {
        m_SmoothedValue.SetValue(Step(m_SmoothedValue.Value(), TargetValue()));
    }
    RefreshText();
}

}  // namespace Quorvel
