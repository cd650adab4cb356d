#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "game/progress/Dirtyable.h"

namespace Quorvel {

/// One part of a progress bar: it covers the values from `Begin` to `End` of a bar that runs from `Min` to `Max`, and
/// its kinds draw that. Its setters mark it dirty only on a change. Main thread only.
class FillingProgress : public Dirtyable {
public:
    static void Describe(Engine::TypeBuilder<FillingProgress>& type);

    /// With fewer than two keys, the linear curve from (0, 0) to (1, 1) is put in first.
    const Engine::AnimationCurve& Curve();
    void SetCurve(const Engine::AnimationCurve& curve);
    float Begin() const { return m_Begin; }
    void SetBegin(float value);
    float End() const { return m_End; }
    void SetEnd(float value);
    float Min() const { return m_Min; }
    void SetMin(float value);
    float Max() const { return m_Max; }
    void SetMax(float value);

    /// The covered length, counting a negative begin or end as 0.
    float Filling() const;
    /// Moves `End` so that the part covers `filling` from its begin.
    void SetFilling(float filling);

private:
    Engine::AnimationCurve m_Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_Begin = 0.0f;
    float m_End = 0.0f;
    float m_Min = 0.0f;
    float m_Max = 0.0f;
};

}  // namespace Quorvel
