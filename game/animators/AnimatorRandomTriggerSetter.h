#pragma once

#include "game/animators/AnimatorParameterSetter.h"
#include "game/binding/links/LinkableEvent.h"

namespace Quorvel {

/// Raises `onTrigger` at random: every `Periode` seconds (scaled) it tries, succeeding with the chance `LuckFactor`;
/// a failure shortens the next wait by `FailFactor`, a success restores it. With `Periode` 0 it tries once each time
/// it is enabled. Its animator write raises `onTrigger` instead of touching the animator; a success in the frame pass
/// also raises it once more, in the 2025 edition only.
class AnimatorRandomTriggerSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorRandomTriggerSetter>& type);

    DataAssets::Variables::FloatReference Periode{10.0f};  // seconds
    DataAssets::Variables::FloatReference LuckFactor{0.5f};
    DataAssets::Variables::FloatReference FailFactor{0.9f};
    Link::LinkableEvent onTrigger;

    float Timer() const { return _Timer; }
    float CurrentPeriode() const { return _Periode; }

protected:
    void OnEnable() override;
    void Update() override;
    void UpdateAnimator(Engine::Animator& target) override;
    void OnAnimatorAdd(Engine::Animator& /*added*/) override {}

private:
    float _Timer = 0.0f;    // seconds
    float _Periode = 0.0f;  // seconds
};

}  // namespace Quorvel
