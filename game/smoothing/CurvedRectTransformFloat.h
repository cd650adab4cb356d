#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "game/smoothing/RectTransformFloat.h"

namespace Quorvel {

/// A layout float whose value passes through a curve before it reaches the rectangle. It does no preview outside
/// play. Main thread only.
class CurvedRectTransformFloat : public RectTransformFloat {
public:
    static void Describe(Engine::TypeBuilder<CurvedRectTransformFloat>& type);

    float Value() const override { return m_Curve.Evaluate(StoredValue()); }
    void SetValue(float value) override { RectTransformFloat::SetValue(value); }

protected:
    void Update() override {}

private:
    Engine::AnimationCurve m_Curve;
};

}  // namespace Quorvel
