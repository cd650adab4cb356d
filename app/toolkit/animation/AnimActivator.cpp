#include "app/toolkit/animation/AnimActivator.h"

#include <algorithm>
#include <memory>

#include "app/toolkit/animation/UI_BaseAnimator.h"
#include "engine/scene/GameObject.h"

namespace QBGame {
namespace {

const Engine::Registered<AnimActivator> c_AnimActivatorType;

/// What the animators of one group play report to.
struct GroupRecord {
    int waitingAnimCount = 0;
    bool starting = true;
    bool ended = false;
    AnimActivator::EndAction onEnd;

    void EndIfDone() {
        if (starting || ended || waitingAnimCount > 0) {
            return;
        }
        ended = true;
        if (onEnd) {
            onEnd();
        }
    }
};

bool Listed(const AnimActivator::Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<Engine::Ref<UI_BaseAnimator>> AnimatorsBelow(Engine::GameObject* root) {
    return root->GetComponentsInChildren<UI_BaseAnimator>(true);
}

}  // namespace

void AnimActivator::Describe(Engine::TypeBuilder<AnimActivator>& type) {
    type.Field("m_AnimNameToPlay", &AnimActivator::m_AnimNameToPlay);
    type.Method("PlayAnimations", [](AnimActivator& activator) { activator.PlayAnimations(); });
    type.Method("StopAnimations", [](AnimActivator& activator) { activator.StopAnimations(); });
}

void AnimActivator::PlayAnimations(Engine::GameObject* root, const std::string& animNameToPlay, bool mirrored,
                                   EndAction onEndAnimation) {
    PlayMultipleAnimations(root, Names{animNameToPlay}, mirrored, std::move(onEndAnimation));
}

void AnimActivator::PlayMultipleAnimations(Engine::GameObject* root, std::optional<Names> animNamesToPlay,
                                           bool mirrored, EndAction onEndAnimation) {
    if (root == nullptr) {
        if (onEndAnimation) {
            onEndAnimation();
        }
        return;
    }
    const Names names = animNamesToPlay.value_or(Names{std::string()});
    const auto group = std::make_shared<GroupRecord>();
    group->onEnd = std::move(onEndAnimation);
    for (const Engine::Ref<UI_BaseAnimator>& animator : AnimatorsBelow(root)) {
        // An earlier end action may have destroyed or disabled the later animators.
        if (!animator || !animator->Enabled() || !Listed(names, animator->AnimName())) {
            continue;
        }
        ++group->waitingAnimCount;
        animator->Play(
            nullptr,
            [group] {
                --group->waitingAnimCount;
                group->EndIfDone();
            },
            mirrored);
    }
    group->starting = false;
    group->EndIfDone();
}

void AnimActivator::StopAnimations(Engine::GameObject* root, const std::string& animNameToStop) {
    StopMultipleAnimations(root, Names{animNameToStop});
}

void AnimActivator::StopMultipleAnimations(Engine::GameObject* root, std::optional<Names> animNamesToStop) {
    if (root == nullptr) {
        return;
    }
    const Names names = animNamesToStop.value_or(Names{std::string()});
    for (const Engine::Ref<UI_BaseAnimator>& animator : AnimatorsBelow(root)) {
        if (animator && Listed(names, animator->AnimName())) {
            animator->Stop();
        }
    }
}

void AnimActivator::StopAllAnimations(Engine::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    for (const Engine::Ref<UI_BaseAnimator>& animator : AnimatorsBelow(root)) {
        if (animator) {
            animator->Stop();
        }
    }
}

void AnimActivator::InitAtFirstFrame(Engine::GameObject* root, const std::string& animName, bool mirrored) {
    InitAtFirstFrame(root, Names{animName}, mirrored);
}

void AnimActivator::InitAtFirstFrame(Engine::GameObject* root, std::optional<Names> animNames, bool mirrored) {
    if (root == nullptr) {
        return;
    }
    const Names names = animNames.value_or(Names{std::string()});
    for (const Engine::Ref<UI_BaseAnimator>& animator : AnimatorsBelow(root)) {
        if (animator && Listed(names, animator->AnimName())) {
            animator->InitAtFirstFrame(mirrored);
        }
    }
}

void AnimActivator::PlayAnimations(bool mirrored, std::optional<std::string> alternative, EndAction onEndAnimation) {
    const Names names{m_AnimNameToPlay, m_AnimNameToPlay + alternative.value_or(std::string())};
    PlayMultipleAnimations(GetGameObject(), names, mirrored, std::move(onEndAnimation));
}

void AnimActivator::StopAnimations() {
    StopAnimations(GetGameObject(), m_AnimNameToPlay);
}

}  // namespace QBGame
