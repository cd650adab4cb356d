/*
 * Tells the engine's type description which fields the common base of the 2024 bodies has; what a
 * body does is left to the subclasses' overrides.
 */
#include "avatar/renderer/zr2024/Avatar.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "game/sound/microphone/MicrophoneAssign.h"

namespace Quorvel::ZR2024 {

// The parameter `type` hides the field of that name, which is reached below as `&Avatar::type`.
void Avatar::Describe(Engine::TypeBuilder<Avatar>& type) {
    type.Field("AvatarFxs", &Avatar::AvatarFxs);
    type.Field("animator", &Avatar::animator);
    type.Field("MicrophoneLips", &Avatar::MicrophoneLips);
    type.Field("overrideControllerIngame", &Avatar::overrideControllerIngame);
    type.Field("type", &Avatar::type);
}

}  // namespace Quorvel::ZR2024
