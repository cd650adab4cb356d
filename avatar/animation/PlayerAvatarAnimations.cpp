/*
 * Maps a player avatar's state to an animator controller and passes two of the states on to the
 * shared AvatarState. SetState in the base leads to OnStateChange, which first applies the
 * controller and then raises the cue. SetIngameController only stores its argument, so a caller
 * that wants it at once follows it with UpdateAnimator. RandomPosePicture works on the parameters
 * of the controller then on the animator, so the picture controller has to be applied before it.
 */
#include "avatar/animation/PlayerAvatarAnimations.h"

#include "avatar/animation/AvatarState.h"
#include "engine/core/math/Random.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerAvatarAnimations> c_PlayerAvatarAnimationsType;
const Engine::Registered<PlayerAvatarAnimationsState> c_PlayerAvatarAnimationsStateType("PlayerAvatarAnimations.State");

}  // namespace

void PlayerAvatarAnimations::Describe(Engine::TypeBuilder<PlayerAvatarAnimations>& type) {
    type.Field("animator", &PlayerAvatarAnimations::animator);
    type.Field("pictureController", &PlayerAvatarAnimations::pictureController);
    type.Field("customizationController", &PlayerAvatarAnimations::customizationController);
    type.Field("defaultIngameController", &PlayerAvatarAnimations::defaultIngameController);
    type.Field("defaultController", &PlayerAvatarAnimations::defaultController);
    type.Field("animationPreviewDuration", &PlayerAvatarAnimations::animationPreviewDuration);
    type.Field("avatarState", &PlayerAvatarAnimations::avatarState);
    type.Method("UpdateAnimator", &PlayerAvatarAnimations::UpdateAnimator);
    type.Method("RandomPosePicture", &PlayerAvatarAnimations::RandomPosePicture);
}

// The hash is worked out on the first call and kept in the function's static, so later calls skip
// the string and nothing is hashed during program start.
int PlayerAvatarAnimations::SelectPoseId() {
    static const int id = Engine::Animator::StringToHash("SelectPose");
    return id;
}

int PlayerAvatarAnimations::NbPosesId() {
    static const int id = Engine::Animator::StringToHash("NbPoses");
    return id;
}

void PlayerAvatarAnimations::UpdateAnimator() {
    switch (CurrentState()) {
        case State::Default:
            Apply(defaultController);
            break;
        case State::Picture:
            Apply(pictureController);
            break;
        case State::Customization:
            Apply(customizationController);
            break;
        case State::PreviewAnimations:
        case State::Ingame:
        case State::Results:
            // The default lives in a field of its own and is never overwritten by a song's
            // controller, so passing null to SetIngameController brings it back at the next
            // update.
            Apply(_currentIngameController ? _currentIngameController : defaultIngameController);
            break;
        default:
            break;  // a value outside the table keeps the controller
    }
}

void PlayerAvatarAnimations::SetIngameController(Engine::RuntimeAnimatorController* controller) {
    _currentIngameController = controller;
}

void PlayerAvatarAnimations::RandomPosePicture() {
    if (!animator) {
        return;
    }
    const int poses = animator->GetInteger(NbPosesId());
    if (poses < 1) {
        return;  // the picture controller declares at least one pose; anything else would divide by zero
    }
    const int pose = Engine::Random::Range(0, poses + 1);
    // SelectPose gets a fraction, not an index: with NbPoses at 4, a pick of 3 gives 0.75 and a
    // pick of 4 gives 1. The casts matter, since 3 / 4 in integers would be 0.
    animator->SetFloat(SelectPoseId(), static_cast<float>(pose) / static_cast<float>(poses));
}

void PlayerAvatarAnimations::OnStateChange(State state) {
    // The controller goes on before the cue, so whatever reacts to the cue finds the new state's
    // animator in place. This part runs even without an avatarState.
    UpdateAnimator();
    if (!avatarState) {
        return;
    }
    if (state == State::Customization) {
        avatarState->StartCustomization();
    } else if (state == State::Picture) {
        avatarState->TakePosePicture();
    }
}

void PlayerAvatarAnimations::Apply(Engine::RuntimeAnimatorController* controller) {
    // Only the animator is checked; a controller field left unset is passed on as null.
    if (animator) {
        animator->SetController(controller);
    }
}

}  // namespace Quorvel
