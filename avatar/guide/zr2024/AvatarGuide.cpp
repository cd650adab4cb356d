/*
 * Raises one shared event when a guide is enabled and another when it is disabled, passing the
 * fields as they are at that moment. No state is kept, so repeated calls raise repeated events.
 * The customisation variant overrides Enable to fix its fields before announcing.
 */
#include "avatar/guide/zr2024/AvatarGuide.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarGuide> c_AvatarGuideType("ZR2024.Quorvel.AvatarGuide");
const Engine::Registered<AvatarGuideAvatarCustomization> c_AvatarGuideAvatarCustomizationType(
    "ZR2024.Quorvel.AvatarGuideAvatarCustomization");
const Engine::Registered<AvatarGuideActor> c_AvatarGuideActorType("ZR2024.Quorvel.AvatarGuideActor");

struct AvatarGuideStatics {
    Engine::Event<Engine::Transform*, std::int32_t, bool, bool> enableAvatar;
    Engine::Event<std::int32_t> disableAvatar;
};

AvatarGuideStatics& Statics() {
    return Engine::ProcessState<AvatarGuideStatics>();
}

}  // namespace

void AvatarGuide::Describe(Engine::TypeBuilder<AvatarGuide>& type) {
    type.Field("avatarIndex", &AvatarGuide::avatarIndex);
    type.Field("isAvatarCustomization", &AvatarGuide::isAvatarCustomization);
    type.Field("isActor", &AvatarGuide::isActor);
    type.Method("Enable", &AvatarGuide::Enable);
    type.Method("Disable", &AvatarGuide::Disable);
}

Engine::Event<Engine::Transform*, std::int32_t, bool, bool>& AvatarGuide::EnableAvatar() {
    return Statics().enableAvatar;
}

Engine::Event<std::int32_t>& AvatarGuide::DisableAvatar() {
    return Statics().disableAvatar;
}

void AvatarGuide::Enable() {
    EnableAvatar().Raise(GetTransform(), avatarIndex, isAvatarCustomization, isActor);
}

// Sends the slot alone, so avatarIndex has to be the same as when the guide was enabled.
void AvatarGuide::Disable() {
    DisableAvatar().Raise(avatarIndex);
}

void AvatarGuideAvatarCustomization::Describe(Engine::TypeBuilder<AvatarGuideAvatarCustomization>& /*type*/) {}

// The fields are written first because the base Enable reads them. OnEnable calls Enable
// virtually, so this version also runs when the behaviour is enabled, overriding any values set by
// content.
void AvatarGuideAvatarCustomization::Enable() {
    avatarIndex = 0;
    isAvatarCustomization = true;
    AvatarGuide::Enable();
}

// Derives from Behaviour and not from AvatarGuide, so a search for guides does not find it; the
// announcement takes its actor flag from the guide's own isActor.
void AvatarGuideActor::Describe(Engine::TypeBuilder<AvatarGuideActor>& /*type*/) {}

}  // namespace Quorvel::ZR2024
