/*
 * Takes one spring step per frame toward the target and stores it before the text is refreshed,
 * because the text reads the stored value.
 */
#include "game/smoothing/SmoothFloat.h"

namespace Quorvel {
namespace {

const Engine::Registered<SmoothFloat> c_SmoothFloatType;

}  // namespace

void SmoothFloat::Describe(Engine::TypeBuilder<SmoothFloat>& type) {
    type.Field("Target", &SmoothFloat::m_Target);
    type.Method("SetTarget", &SmoothFloat::SetTarget);
}

void SmoothFloat::Update() {
    m_SmoothedValue.SetValue(Step(m_SmoothedValue.Value(), m_Target.Value()));
    RefreshText();
}

}  // namespace Quorvel
