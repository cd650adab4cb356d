#include "engine/ui/feedbacks/PunchScaleFeedback.h"

#include "engine/core/math/EaseCurves.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

const Registered<PunchScaleFeedback> c_PunchScaleFeedbackType;

}  // namespace

void PunchScaleFeedback::Describe(TypeBuilder<PunchScaleFeedback>& type) {
    type.Field("target", &PunchScaleFeedback::m_Target);
    type.Field("amount", &PunchScaleFeedback::m_Amount);
    type.Field("curve", &PunchScaleFeedback::m_Curve);
}

PunchScaleFeedback::PunchScaleFeedback() : m_Curve(EaseCurves::Bump()) {}

void PunchScaleFeedback::CustomPlayFeedback(Vector3 /*position*/, float /*intensity*/) {
    Transform* target = m_Target ? m_Target.Get() : GetTransform();
    if (!m_RestScale) {
        m_RestScale = target->LocalScale();
    }
}

void PunchScaleFeedback::Animate(float progress) {
    Transform* target = m_Target ? m_Target.Get() : GetTransform();
    if (m_RestScale) {
        target->SetLocalScale(*m_RestScale * (1.0f + m_Amount * PlayedIntensity() * m_Curve.Evaluate(progress)));
    }
}

}  // namespace Engine
