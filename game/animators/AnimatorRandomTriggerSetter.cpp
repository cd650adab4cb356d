/*
 * Runs a timer that makes a random attempt whenever the current wait has passed. A success goes
 * through the base class, whose write hook raises the event once for each ready animator.
 */
#include "game/animators/AnimatorRandomTriggerSetter.h"

#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorRandomTriggerSetter> c_RandomTriggerType("Quorvel.AnimatorRandomTriggerSetter");

}  // namespace

void AnimatorRandomTriggerSetter::Describe(Engine::TypeBuilder<AnimatorRandomTriggerSetter>& type) {
    type.Field("Periode", &AnimatorRandomTriggerSetter::Periode);
    type.Field("LuckFactor", &AnimatorRandomTriggerSetter::LuckFactor);
    type.Field("FailFactor", &AnimatorRandomTriggerSetter::FailFactor);
    type.Field("onTrigger", &AnimatorRandomTriggerSetter::onTrigger);
    type.Field("_Timer", &AnimatorRandomTriggerSetter::_Timer);
    type.Field("_Periode", &AnimatorRandomTriggerSetter::_Periode);
}

void AnimatorRandomTriggerSetter::OnEnable() {
    _Timer = 0.0f;
    // A working copy, which failures scale; a changed non-zero `Periode` is taken up at the next
    // success or enabling.
    _Periode = Periode.Value();
    if (Periode.Value() == 0.0f && Engine::Random::Value() <= LuckFactor.Value()) {
        UpdateVariables();
    }
}

void AnimatorRandomTriggerSetter::Update() {
    if (Periode.Value() == 0.0f) {
        return;
    }
    _Timer += Engine::Time::Delta();
    if (_Timer <= _Periode) {
        return;
    }
    // Subtracting keeps the overshoot: a timer of 10.25 against a wait of 10 goes on from 0.25.
    _Timer -= _Periode;
    if (LuckFactor.Value() > Engine::Random::Value()) {
        _Periode = Periode.Value();
        UpdateVariables();
        if (GetEdition() == Engine::Edition::ZR2025) {
            onTrigger.Raise();
        }
    } else {
        // With a period of 10 and a factor of 0.9, failures give waits of 9, then 8.1.
        _Periode *= FailFactor.Value();
    }
}

void AnimatorRandomTriggerSetter::UpdateAnimator(Engine::Animator& /*target*/) {
    onTrigger.Raise();
}

}  // namespace Quorvel
