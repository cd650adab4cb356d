/*
 * Registers the actor's view with the engine's reflection and describes the two references it
 * adds; AvatarAnimations() hands the animations one out through the interface that player avatars
 * share.
 */
#include "avatar/view/ActorAvatarView.h"

#include "avatar/animation/ActorAvatarAnimations.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/sound/microphone/MicrophoneAssign.h"

namespace Quorvel {
namespace {

const Engine::Registered<ActorAvatarView> c_ActorAvatarViewType("Quorvel.ActorAvatarView");

}  // namespace

void ActorAvatarView::Describe(Engine::TypeBuilder<ActorAvatarView>& type) {
    type.Field("MicrophoneLips", &ActorAvatarView::MicrophoneLips);
    type.Field("ActorAvatarAnimations", &ActorAvatarView::ActorAvatarAnimations);
}

IAvatarAnimations* ActorAvatarView::AvatarAnimations() const {
    return ActorAvatarAnimations.Get();
}

}  // namespace Quorvel
