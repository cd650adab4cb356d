/*
 * Ties the members of the identity and avatar sections to the keys of their JSON texts, and
 * gathers members under any other key in `unknown`.
 */
#include "game/save/SaveIdentitySections.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void SaveOnlineIdentity::Describe(Engine::TypeBuilder<SaveOnlineIdentity>& type) {
    type.Field("display_name", &SaveOnlineIdentity::displayName);
    type.Field("avatar_data", &SaveOnlineIdentity::avatarData);
    type.KeepUnknown(&SaveOnlineIdentity::unknown);
}

void SaveAvatars::Describe(Engine::TypeBuilder<SaveAvatars>& type) {
    type.Field("avatars_data", &SaveAvatars::avatarsData);
    type.KeepUnknown(&SaveAvatars::unknown);
}

}  // namespace Quorvel
