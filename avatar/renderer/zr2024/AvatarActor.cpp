/*
 * Drives a featured actor's body from two game flags and the screen on top. Each call of
 * `UpdateAnimator` works out the state afresh and then sets the controller, the microphone or
 * both. The identity comes from the actor variable, and no call here changes it.
 */
#include "avatar/renderer/zr2024/AvatarActor.h"

#include <stdexcept>

#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "game/career/zr2024/CareerContent.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarActor> c_AvatarActorType("ZR2024.Quorvel.AvatarActor");

// Matches a part of the layer's name, so a longer name that contains it counts too. Without a
// manager or an active layer the answer is false.
bool DialogueOnTop() {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return false;
    }
    const Engine::Ref<ScreenBehaviour> layer = manager->ActiveLayer();
    return layer && layer->Name().find("DialogueScreenPopUp") != std::string::npos;
}

}  // namespace

void AvatarActor::Describe(Engine::TypeBuilder<AvatarActor>& type) {
    type.Field("ActorVar", &AvatarActor::ActorVar);
    type.Field("Microphone", &AvatarActor::Microphone);
    type.Field("IsIngame", &AvatarActor::IsIngame);
    type.Field("IsResult", &AvatarActor::IsResult);
    type.Field("DefaultController", &AvatarActor::DefaultController);
    type.Field("featuredActorNames", &AvatarActor::featuredActorNames);
    type.Method("UpdateAnimator", &AvatarActor::UpdateAnimator);
}

// The result 0 covers both an unset variable and a variable that holds no actor.
std::int32_t AvatarActor::Id() const {
    if (!ActorVar) {
        return 0;
    }
    const Engine::Ref<ZR2024::Actor> actor = ActorVar->Value();
    return actor ? actor->Id() : 0;
}

void AvatarActor::SetId(std::int32_t) {
    throw std::logic_error("AvatarActor.Id cannot be assigned: not implemented");
}

// The branches run in order of priority, and an unset flag counts as false. With both flags true
// the first branch is skipped, so the results rules apply.
void AvatarActor::UpdateAnimator() {
    Avatar::UpdateAnimator();
    const bool inGame = IsIngame && IsIngame->Value();
    const bool results = IsResult && IsResult->Value();
    if (inGame && !results) {
        if (animator) {
            animator->SetController(overrideControllerIngame.Get());
        }
        ShowMicrophone(true);
        return;
    }
    // Without a dialogue on top only the microphone is shown here and the controller stays as it
    // was; a dialogue hides it and brings the default controller.
    if (results && IsFeaturedActor()) {
        if (DialogueOnTop()) {
            ShowMicrophone(false);
            if (animator) {
                animator->SetController(DefaultController.Get());
            }
        } else {
            ShowMicrophone(true);
        }
        return;
    }
    // Reached outside a song, or in the results by an actor who is not featured; that actor loses
    // the microphone but keeps the current controller.
    if (IsFeaturedActor() && animator) {
        animator->SetController(DefaultController.Get());
    }
    ShowMicrophone(false);
}

// An empty fragment is skipped because `find` would match it in every name.
bool AvatarActor::IsFeaturedActor() const {
    const std::string& name = Name();
    for (const std::string& fragment : featuredActorNames) {
        if (!fragment.empty() && name.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void AvatarActor::ShowMicrophone(bool show) {
    if (Microphone) {
        Microphone->SetActive(show);
    }
}

}  // namespace Quorvel::ZR2024
