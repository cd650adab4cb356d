/*
 * Decides which controller an actor's animator runs and whether its microphone shows. SetState in
 * the base stores the state and calls OnStateChange, which runs UpdateAnimator; calling
 * UpdateAnimator alone judges the same state again. The object's name and the top screen layer are
 * read afresh on each run, so a dialogue that opens or closes later changes nothing here until the
 * next run.
 */
#include "avatar/animation/ActorAvatarAnimations.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "game/screens/layers/ScreenBehaviour.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<ActorAvatarAnimations> c_ActorAvatarAnimationsType;
const Engine::Registered<ActorAvatarAnimationsState> c_ActorAvatarAnimationsStateType("ActorAvatarAnimations.State");

// Matches part of the name, so a layer called "DialogueScreenPopUp(Clone)" counts as well; with no
// manager or no active layer the answer is false.
bool IsDialogueOnTop() {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return false;
    }
    const Engine::Ref<ScreenBehaviour> layer = manager->ActiveLayer();
    return layer && layer->Name().find("DialogueScreenPopUp") != std::string::npos;
}

}  // namespace

void ActorAvatarAnimations::Describe(Engine::TypeBuilder<ActorAvatarAnimations>& type) {
    type.Field("animator", &ActorAvatarAnimations::animator);
    type.Field("ingameController", &ActorAvatarAnimations::ingameController);
    type.Field("defaultController", &ActorAvatarAnimations::defaultController);
    type.Field("microphone", &ActorAvatarAnimations::microphone);
    type.Method("UpdateAnimator", &ActorAvatarAnimations::UpdateAnimator);
}

bool ActorAvatarAnimations::IsNameValid() const {
    const std::string& name = GetGameObject()->Name();
    for (const std::string& valid : validNames) {
        // An empty entry is skipped because find with an empty string succeeds at position 0,
        // which would make any actor valid.
        if (!valid.empty() && name.find(valid) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void ActorAvatarAnimations::UpdateAnimator() {
    const bool valid = IsNameValid();
    switch (CurrentState()) {
        case State::Default:
            if (valid) {
                Apply(defaultController);
            }
            ShowMicrophone(false);
            break;
        case State::Results:
            if (!valid) {
                break;
            }
            if (IsDialogueOnTop()) {
                ShowMicrophone(false);
                Apply(defaultController);
            } else {
                // The controller is left alone here: an actor coming from Ingame keeps
                // ingameController on the results unless a dialogue is on top.
                ShowMicrophone(true);
            }
            break;
        case State::Ingame:
            // No name check in a song, so actors outside validNames switch too.
            Apply(ingameController);
            ShowMicrophone(true);
            break;
        default:
            break;
    }
}

void ActorAvatarAnimations::SetIngameController(Engine::RuntimeAnimatorController* controller) {
    ingameController = controller;
}

void ActorAvatarAnimations::OnStateChange(State /*state*/) {
    UpdateAnimator();
}

void ActorAvatarAnimations::ShowMicrophone(bool show) {
    if (microphone) {
        microphone->SetActive(show);
    }
}

void ActorAvatarAnimations::Apply(Engine::RuntimeAnimatorController* controller) {
    if (animator) {
        animator->SetController(controller);
    }
}

}  // namespace Quorvel
