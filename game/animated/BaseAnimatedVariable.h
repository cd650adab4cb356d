#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// The end value of one animated property, its easing, and the start value captured when the animation began. Each
/// kind says how its value type is interpolated; every kind clamps the progress, so an overshooting curve is cut at
/// the start or end value. A plain value held by a scene component; it keeps no clock. Main thread only.
template <class T>
class BaseAnimatedVariable {
public:
    using ValueType = T;

    static void Describe(Engine::TypeBuilder<BaseAnimatedVariable>& type) {
        type.Field("endValue", &BaseAnimatedVariable::m_EndValue);
        type.Field("linear", &BaseAnimatedVariable::m_Linear);
        type.Field("curve", &BaseAnimatedVariable::m_Curve);
    }

    virtual ~BaseAnimatedVariable() = default;

    void Init(T startValue) { m_StartValue = std::move(startValue); }

    /// The value at progress `t`. A curve without keys counts as linear.
    T GetValue(float t) {
        if (!m_Linear && m_Curve.Length() > 0) {
            t = m_Curve.Evaluate(t);
        }
        return Lerp(m_StartValue, m_EndValue, t);
    }

    virtual T GetEndValue() { return m_EndValue; }

    const T& EndValue() const { return m_EndValue; }
    void SetEndValue(T value) { m_EndValue = std::move(value); }
    const T& StartValue() const { return m_StartValue; }
    bool Linear() const { return m_Linear; }
    void SetLinear(bool linear) { m_Linear = linear; }
    void SetCurve(Engine::AnimationCurve curve) { m_Curve = std::move(curve); }

protected:
    virtual T Lerp(const T& from, const T& to, float t) = 0;

private:
    T m_EndValue{};
    bool m_Linear = true;
    Engine::AnimationCurve m_Curve;
    T m_StartValue{};
};

}  // namespace Quorvel
