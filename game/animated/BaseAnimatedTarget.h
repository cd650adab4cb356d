#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// Binds one animated variable to one scene object and moves a property of it. The driver calls `Init` when the
/// animation starts (the property's value becomes the start), `UpdateValue` with the progress every frame, and
/// `SetToEndValue` when it completes. Every write is followed by `OnSetValue`, also when nothing changed. A target
/// that is missing or gone is skipped. A plain value held by a scene component. Main thread only.
template <class TTarget, class TValue, class TVariable>
class BaseAnimatedTarget {
public:
    static void Describe(Engine::TypeBuilder<BaseAnimatedTarget>& type) {
        type.Field("target", &BaseAnimatedTarget::m_Target);
        type.Field("variable", &BaseAnimatedTarget::m_Variable);
    }

    virtual ~BaseAnimatedTarget() = default;

    void Init() {
        if (m_Target) {
            m_Variable.Init(GetValue());
        }
    }

    void UpdateValue(float t) {
        if (!m_Target) {
            return;
        }
        const TValue value = m_Variable.GetValue(t);
        SetValue(value);
        OnSetValue(*m_Target, value);
    }

    void SetToEndValue() {
        if (!m_Target) {
            return;
        }
        const TValue value = m_Variable.GetEndValue();
        SetValue(value);
        OnSetValue(*m_Target, value);
    }

    /// The variable's authored end value, without its kind's `GetEndValue`.
    const TValue& EndValue() const { return m_Variable.EndValue(); }
    void SetEndValue(TValue value) { m_Variable.SetEndValue(std::move(value)); }

    TTarget* Target() const { return m_Target.Get(); }
    void SetTarget(TTarget* target) { m_Target = target; }
    TVariable& Variable() { return m_Variable; }

protected:
    virtual void OnSetValue(TTarget& /*target*/, const TValue& /*value*/) {}
    virtual TValue GetValue() = 0;
    virtual void SetValue(const TValue& value) = 0;

    /// Only called while the target is there.
    TTarget& TargetObject() const { return *m_Target; }

private:
    Engine::Ref<TTarget> m_Target;
    TVariable m_Variable;
};

}  // namespace Quorvel
