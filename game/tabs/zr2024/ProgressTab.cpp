/*
 * Plays "FadeIn" on the animator of its own object whenever the component is enabled; the animator
 * is looked up anew each time, and without one nothing happens.
 */
#include "game/tabs/zr2024/ProgressTab.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/GameObject.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProgressTab> c_ProgressTabType("ZR2024.ProgressTab");

}  // namespace

void ProgressTab::Describe(Engine::TypeBuilder<ProgressTab>& type) {
    type.Field("canvas", &ProgressTab::canvas);
}

void ProgressTab::OnEnable() {
    if (const Engine::Ref<Engine::Animator> animator = GetGameObject()->GetComponent<Engine::Animator>()) {
        animator->Play("FadeIn");
    }
}

}  // namespace Quorvel::ZR2024
