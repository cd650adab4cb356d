#pragma once

#include "avatar/view/BaseAvatarView.h"

namespace Quorvel {

class ActorAvatarAnimations;
class MicrophoneAssign;

/// The view of a fixed actor, an avatar not built from a look: its microphone and its animations come with the
/// content. Main thread only.
class ActorAvatarView : public BaseAvatarView {
public:
    static void Describe(Engine::TypeBuilder<ActorAvatarView>& type);

    IAvatarAnimations* AvatarAnimations() const override;

    Engine::Ref<Quorvel::MicrophoneAssign> MicrophoneLips;
    Engine::Ref<Quorvel::ActorAvatarAnimations> ActorAvatarAnimations;
};

}  // namespace Quorvel
