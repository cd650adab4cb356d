#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object/Ref.h"
#include "game/save/SharedRecords.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

struct AvatarSavedData;

/// The 2025 main profile over its saved record, which it edits in place. Main thread only.
class Profile {
public:
    explicit Profile(std::shared_ptr<ProfileSaveData> data) : Data(std::move(data)) {}

    const std::string& Name() const { return Data->name; }
    void SetName(std::string name) { Data->name = std::move(name); }
    ProfileSaveData::Gender Gender() const { return Data->gender; }
    void SetGender(ProfileSaveData::Gender gender) { Data->gender = gender; }

    /// The favourite saved avatar's id. An id that the avatar manager does not know is first repaired in the
    /// record to the first saved avatar's, or 0 without one; without an avatar manager it is given as it is.
    std::int32_t FavoriteAvatarId();
    void SetFavoriteAvatarId(std::int32_t id) { Data->favoriteAvatarId = id; }
    /// Null without an avatar manager or when it has no avatar under the favourite id.
    std::shared_ptr<AvatarSavedData> GetFavoriteASD();
    /// The favourite avatar's preview picture, found as `GetFavoriteASD` finds its look.
    Engine::Ref<Engine::Texture2D> GetFavoriteAvatarPreview();

    std::shared_ptr<ProfileSaveData> Data;
};

}  // namespace Quorvel
