#include "app/toolkit/animation/UI_BaseAnimator.h"

#include <algorithm>
#include <cmath>

#include "app/template/time/TimeModule.h"
#include "engine/core/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_BaseAnimator> c_UI_BaseAnimatorType;

constexpr float c_MinDuration = 0.01f;

}  // namespace

void UI_BaseAnimator::Describe(Engine::TypeBuilder<UI_BaseAnimator>& type) {
    type.Field("m_AnimName", &UI_BaseAnimator::m_AnimName);
    type.Field("m_AnimationTime", &UI_BaseAnimator::m_AnimationTime);
    type.Field("m_DeactivateAtAwake", &UI_BaseAnimator::m_DeactivateAtAwake);
    type.Field("m_DeactivateAtAnimEnd", &UI_BaseAnimator::m_DeactivateAtAnimEnd);
    type.Field("m_AnimateAtStart", &UI_BaseAnimator::m_AnimateAtStart);
    type.Field("m_DestroyAtAnimationEnd", &UI_BaseAnimator::m_DestroyAtAnimationEnd);
    type.Field("m_DestroyScriptAtAnimationEnd", &UI_BaseAnimator::m_DestroyScriptAtAnimationEnd);
    type.Field("m_MirrorHorizontally", &UI_BaseAnimator::m_MirrorHorizontally);
    type.Field("m_Loop", &UI_BaseAnimator::m_Loop);
    type.Field("m_ConserveAnimationRatio", &UI_BaseAnimator::m_ConserveAnimationRatio);
    type.Field("m_IgnoreWhenInactive", &UI_BaseAnimator::m_IgnoreWhenInactive);
    type.Field("m_InitAtFirstFrame", &UI_BaseAnimator::m_InitAtFirstFrame);
    type.Method("Play", [](UI_BaseAnimator& animator) { animator.Play(); });
    type.Method("PlayMirrored", [](UI_BaseAnimator& animator) { animator.PlayMirrored(); });
    type.Method("Stop", [](UI_BaseAnimator& animator) { animator.Stop(); });
    type.Method("Pause", &UI_BaseAnimator::Pause);
}

bool UI_BaseAnimator::Play(Engine::Transform* anchor, EndAction onEndAnimation, std::optional<bool> mirrored) {
    if (m_IgnoreWhenInactive && !GetGameObject()->ActiveInHierarchy()) {
        if (onEndAnimation) {
            onEndAnimation();
        }
        return false;
    }
    if (IsPlaying()) {
        End(false);
    }
    const bool mirror = mirrored.value_or(m_MirrorHorizontally);
    // The end action of the interrupted play may have started this animator again: that play wins.
    if (IsPlaying()) {
        if (onEndAnimation) {
            onEndAnimation();
        }
        return false;
    }
    InitStartValues(anchor);
    m_OnEnd = std::move(onEndAnimation);
    m_MirrorHorizontallyInternal = mirror;
    GetGameObject()->SetActive(true);

    float start = 0.0f;
    if (m_ConserveAnimationRatio && m_PreviousAnimationTime) {
        const float remembered = *m_PreviousAnimationTime;
        if (m_PreviousAnimationWasMirrored && *m_PreviousAnimationWasMirrored == mirror) {
            start = remembered;
        } else {
            // The opposite direction shows at duration - e the frame that was on screen at e.
            start = std::clamp(m_AnimationTime - remembered, 0.0f, std::max(m_AnimationTime, 0.0f));
        }
    }
    m_CurrentAnimationTime = start;
    m_PreviousAnimationTime.reset();
    ApplyFrame(start);
    return true;
}

void UI_BaseAnimator::Play(std::optional<bool> mirrored, EndAction onEndAnimation) {
    Play(nullptr, std::move(onEndAnimation), mirrored);
}

void UI_BaseAnimator::Play() {
    Play(nullptr, {}, std::nullopt);
}

void UI_BaseAnimator::PlayMirrored(EndAction onEndAnimation) {
    Play(nullptr, std::move(onEndAnimation), true);
}

void UI_BaseAnimator::Stop() {
    if (IsPlaying()) {
        End(true);
    }
}

void UI_BaseAnimator::Pause() {
    if (IsPlaying()) {
        End(false);
    }
}

void UI_BaseAnimator::InitAtFirstFrame(std::optional<bool> mirrored) {
    if (Play(nullptr, {}, mirrored)) {
        End(false);
    }
}

void UI_BaseAnimator::CreateDefaultCurves(float /*magicValue*/) {}

void UI_BaseAnimator::InitStartValues(Engine::Transform* /*anchor*/) {}

void UI_BaseAnimator::Awake() {
    QBBehaviour::Awake();
    if (m_DeactivateAtAwake) {
        GetGameObject()->SetActive(false);
    }
}

void UI_BaseAnimator::Start() {
    QBBehaviour::Start();
    if (m_AnimateAtStart && !IsPlaying()) {
        Play();
    } else if (m_InitAtFirstFrame) {
        InitAtFirstFrame();
    }
}

void UI_BaseAnimator::Update() {
    QBBehaviour::Update();
    if (IsPlaying()) {
        UpdateAnimation();
    }
}

void UI_BaseAnimator::OnDisable() {
    QBBehaviour::OnDisable();
    if (!m_Ending) {
        Stop();
    }
}

void UI_BaseAnimator::UpdateAnimation() {
    m_CurrentAnimationTime += Gameplay::TimeModule::UnscaledDeltaTime();
    if (m_Loop) {
        m_CurrentAnimationTime = std::fmod(m_CurrentAnimationTime, FlooredDuration());
    }
    ApplyFrame(m_CurrentAnimationTime);
    if (m_CurrentAnimationTime >= m_AnimationTime) {
        End(true);
    }
}

void UI_BaseAnimator::ApplyFrame(float elapsed) {
    const float p = std::clamp(elapsed / FlooredDuration(), 0.0f, 1.0f);
    UpdateSpecificAnimation(m_MirrorHorizontallyInternal ? 1.0f - p : p);
}

void UI_BaseAnimator::End(bool completed) {
    if (completed) {
        UpdateSpecificAnimation(m_MirrorHorizontallyInternal ? 0.0f : 1.0f);
    }
    if (m_DeactivateAtAnimEnd) {
        m_Ending = true;
        GetGameObject()->SetActive(false);
        m_Ending = false;
    }
    StopTime(completed);
    // A copy, since the action may replace the stored one by playing again.
    if (const EndAction action = m_OnEnd) {
        action();
    }
    if (m_DestroyScriptAtAnimationEnd) {
        Engine::Destroy(this);
    }
    if (m_DestroyAtAnimationEnd) {
        Engine::Destroy(GetGameObject());
    }
}

void UI_BaseAnimator::StopTime(bool forceReset) {
    if (!IsPlaying()) {
        return;
    }
    if (!forceReset && m_CurrentAnimationTime < m_AnimationTime) {
        m_PreviousAnimationTime = m_CurrentAnimationTime;
        m_PreviousAnimationWasMirrored = m_MirrorHorizontallyInternal;
    } else {
        m_PreviousAnimationTime.reset();
        m_PreviousAnimationWasMirrored.reset();
    }
    m_CurrentAnimationTime = -1.0f;
}

float UI_BaseAnimator::FlooredDuration() const {
    return std::max(m_AnimationTime, c_MinDuration);
}

}  // namespace QBGame
