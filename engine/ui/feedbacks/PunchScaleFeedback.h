#pragma once

#include <optional>

#include "engine/core/math/AnimationCurve.h"
#include "engine/ui/feedbacks/Feedback.h"

namespace Engine {

/// Scales a target up and back along a curve: a punch. The amount grows with the intensity.
class PunchScaleFeedback : public Feedback {
public:
    static void Describe(TypeBuilder<PunchScaleFeedback>& type);

    PunchScaleFeedback();

protected:
    void CustomPlayFeedback(Vector3 position, float intensity) override;
    void Animate(float progress) override;

private:
    Ref<Transform> m_Target;  // its own object's when not set
    float m_Amount = 0.2f;
    AnimationCurve m_Curve;
    std::optional<Vector3> m_RestScale;
};

}  // namespace Engine
