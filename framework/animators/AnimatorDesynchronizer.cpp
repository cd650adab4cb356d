/*
 * Draws the playback speed in `Start` from the two described fields, so content can set the range
 * for each object.
 */
#include "framework/animators/AnimatorDesynchronizer.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/core/math/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/checks/Validity.h"

namespace ZADidaz {
namespace {

const Engine::Registered<AnimatorDesynchronizer> c_AnimatorDesynchronizerType;

}  // namespace

void AnimatorDesynchronizer::Describe(Engine::TypeBuilder<AnimatorDesynchronizer>& type) {
    type.Field("m_MinSpeed", &AnimatorDesynchronizer::m_MinSpeed);
    type.Field("m_MaxSpeed", &AnimatorDesynchronizer::m_MaxSpeed);
}

void AnimatorDesynchronizer::Start() {
    const Engine::Ref<Engine::Animator> animator = GetGameObject()->GetComponent<Engine::Animator>();
    // Without a valid animator no speed is drawn, yet the component is still disabled below.
    if (EngineExtensions::IsValid(animator, "AnimatorDesynchronizer.Animator")) {
        // The speed is drawn once and kept, by default from 0.5 to 1.3.
        animator->SetSpeed(Engine::Random::Range(m_MinSpeed, m_MaxSpeed));
    }
    SetEnabled(false);
}

}  // namespace ZADidaz
