/*
 * Registers the sound references by name, so that they can be assigned outside the code; the
 * inline methods in the class play them.
 */
#include "avatar/customization/screens/AvatarMenuSFX.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarMenuSFX> c_AvatarMenuSFXType("ZR2025.Quorvel.AvatarMenuSFX");

}  // namespace

void AvatarMenuSFX::Describe(Engine::TypeBuilder<AvatarMenuSFX>& type) {
    type.Field("navigateNewAvatar", &AvatarMenuSFX::navigateNewAvatar);
    type.Field("validateNewAvatar", &AvatarMenuSFX::validateNewAvatar);
    type.Field("navigateAvatar", &AvatarMenuSFX::navigateAvatar);
    type.Field("validateAvatar", &AvatarMenuSFX::validateAvatar);
    type.Field("toDeleteAvatar", &AvatarMenuSFX::toDeleteAvatar);
    type.Field("validateDeleteAvatar", &AvatarMenuSFX::validateDeleteAvatar);
}

}  // namespace Quorvel
