#pragma once

#include "game/animators/AnimatorParameterSetter.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Opens a flag during windows of the current animation: each frame the on-change variable `TransitionBool` is set
/// false and then true while the normalised time of layer 0, within its loop, lies within 0.1 of
/// `EnableAtNormalizedTime` (or of the second time, with `Use2`). Inside a window that makes two events a frame,
/// which content that reads the flag relies on. Main thread only.
class AllowTransition : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AllowTransition>& type);

    void AllowTransitioParameter();
    void DisabbleTransitionParameter();

    /// The per-frame test, public for content.
    void Update() override;

protected:
    void UpdateAnimator(Engine::Animator&) override {}
    void OnAnimatorAdd(Engine::Animator&) override {}

private:
    Engine::Ref<DataAssets::Variables::BooleanOnChangeVariable> m_TransitionBool;
    float m_EnableAtNormalizedTime = 0.0f;
    bool m_Use2 = false;
    float m_EnableAtNormalizedTime2 = 0.0f;
};

}  // namespace Quorvel
