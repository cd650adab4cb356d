#pragma once

#include "engine/animation/controllers/Animator.h"
#include "engine/core/math/AnimationCurve.h"
#include "game/progress/Dirtyable.h"

namespace Quorvel {

/// A mark at `Position` along a progress bar that runs from `Min` to `Max`. It shows whether it lies on the bar and
/// whether the filling has passed it through the booleans "Visible" and "Passed" of its animator, when it has one.
/// Main thread only.
class CursorProgress : public Dirtyable {
public:
    static void Describe(Engine::TypeBuilder<CursorProgress>& type);

    const Engine::AnimationCurve& Curve();
    void SetCurve(const Engine::AnimationCurve& curve);
    float Position() const { return m_Position; }
    /// Marks it dirty even when unchanged.
    void SetPosition(float value);
    float Min() const { return m_Min; }
    void SetMin(float value);
    float Max() const { return m_Max; }
    void SetMax(float value);

    /// False without an animator.
    virtual bool Visible() const;
    virtual void SetVisible(bool value);
    virtual bool Passed() const;
    virtual void SetPassed(bool value);

    Engine::Ref<Engine::Animator> animator;

protected:
    void OnDirty() override;

private:
    Engine::AnimationCurve m_Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_Position = 0.0f;
    float m_Min = 0.0f;
    float m_Max = 0.0f;
};

}  // namespace Quorvel
