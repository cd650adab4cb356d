#pragma once

#include "avatar/animation/BaseAvatarAnimations.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

class AvatarState;

enum class PlayerAvatarAnimationsState {
    Default = 0,
    Picture = 1,
    Customization = 2,
    PreviewAnimations = 3,
    Ingame = 4,
    Results = 5
};

/// The animations of a player's avatar: one animator controller for the default pose, the photo poses, the
/// customisation idle and the in-game states, where the song's controller replaces the default one once the avatar
/// controller hands it over. Entering the picture or customisation state also cues the shared `AvatarState`.
/// Main thread only.
class PlayerAvatarAnimations : public BaseAvatarAnimations<PlayerAvatarAnimationsState> {
public:
    using State = PlayerAvatarAnimationsState;

    static void Describe(Engine::TypeBuilder<PlayerAvatarAnimations>& type);
    /// Parameters of the picture controller: "SelectPose" (float) and "NbPoses" (int).
    static int SelectPoseId();
    static int NbPosesId();

    void UpdateAnimator() override;
    void SetIngameController(Engine::RuntimeAnimatorController* controller) override;
    Engine::Ref<Engine::RuntimeAnimatorController> GetIngameController() const { return _currentIngameController; }

    /// Picks one of the picture controller's "NbPoses" poses, the last one included, through "SelectPose".
    /// "NbPoses" must be at least 1.
    void RandomPosePicture();

    Engine::Ref<AvatarState> GetAvatarState() const { return avatarState; }

    Engine::Ref<Engine::RuntimeAnimatorController> pictureController;
    Engine::Ref<Engine::RuntimeAnimatorController> customizationController;
    Engine::Ref<Engine::RuntimeAnimatorController> defaultIngameController;
    Engine::Ref<Engine::RuntimeAnimatorController> defaultController;
    Engine::Ref<DataAssets::Variables::FloatVariable> animationPreviewDuration;  // not read by this edition
    Engine::Ref<AvatarState> avatarState;

protected:
    void OnStateChange(State state) override;

private:
    void Apply(Engine::RuntimeAnimatorController* controller);

    Engine::Ref<Engine::RuntimeAnimatorController> _currentIngameController;
};

}  // namespace Quorvel
