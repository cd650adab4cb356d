/*
 * Distributes one value to a main animator and a list of extra ones. A push walks the animators,
 * filters them through `IsReady` and leaves the actual write to the subclass hook
 * `UpdateAnimator`. Attaching an animator takes a shorter path through `OnAnimatorAdd`, which
 * serves the newcomer alone.
 */
#include "game/animators/AnimatorParameterSetter.h"

#include <algorithm>

#include "engine/core/device/Device.h"

namespace Quorvel {

void AnimatorParameterSetter::Describe(Engine::TypeBuilder<AnimatorParameterSetter>& type) {
    type.Field("ParameterName", &AnimatorParameterSetter::ParameterName);
    type.Field("animator", &AnimatorParameterSetter::animator);
    // What links and animations set: the value follows at once.
    type.Derived("Animator", &AnimatorParameterSetter::Animator,
                 [](AnimatorParameterSetter& setter, const Engine::Ref<Engine::Animator>& value) {
                     setter.SetAnimator(value.Get());
                 });
    type.Field("syncAnimators", &AnimatorParameterSetter::syncAnimators);
    type.Method("UpdateVariables", &AnimatorParameterSetter::UpdateVariables);
}

// The field is set before the hook runs, so an override that reads `animator` already sees the new
// one. Null clears it and pushes nothing.
void AnimatorParameterSetter::SetAnimator(Engine::Animator* value) {
    animator = value;
    if (value != nullptr) {
        OnAnimatorAdd(*value);
    }
}

void AnimatorParameterSetter::AddSyncAnimator(Engine::Animator* added) {
    const Engine::Ref<Engine::Animator> live(added);
    if (!live || std::ranges::find(syncAnimators, live) != syncAnimators.end()) {
        return;
    }
    // Listed first and then written, even when not ready, so that later pushes reach it.
    syncAnimators.push_back(live);
    OnAnimatorAdd(*added);
}

// Only ends future pushes; the parameter keeps whatever was last written to it.
void AnimatorParameterSetter::RemoveSyncAnimator(Engine::Animator* removed) {
    const Engine::Ref<Engine::Animator> live(removed);
    if (!live) {
        return;
    }
    if (const auto found = std::ranges::find(syncAnimators, live); found != syncAnimators.end()) {
        syncAnimators.erase(found);
    }
}

void AnimatorParameterSetter::UpdateVariables() {
    if (IsReady(animator.Get())) {
        UpdateAnimator(*animator);
    }
    // A copy, so that a write that adds or removes an animator leaves this pass alone.
    const std::vector<Engine::Ref<Engine::Animator>> extra = syncAnimators;
    // With A, B and C added in that order, the writes go to C, B, A. Readiness is tested just
    // before each write, as an earlier write may have changed it.
    for (auto each = extra.rbegin(); each != extra.rend(); ++each) {
        if (IsReady(each->Get())) {
            UpdateAnimator(**each);
        }
    }
}

// The cast only lets the reference type take the pointer; the animator is not modified here.
bool AnimatorParameterSetter::IsReady(const Engine::Animator* target) {
    const Engine::Ref<Engine::Animator> live(const_cast<Engine::Animator*>(target));
    return Engine::Device::Profile().IsPlaying && live && live->IsInitialized();
}

void AnimatorParameterSetter::OnAnimatorAdd(Engine::Animator& added) {
    if (IsReady(&added)) {
        UpdateAnimator(added);
    }
}

}  // namespace Quorvel
