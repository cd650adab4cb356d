#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/model/AvatarSavedData.h"

namespace Quorvel {

/// "saveidentity": the name and the look that other players see. Read for this player and for others; never
/// written by the phone.
struct SaveOnlineIdentity {
    static void Describe(Engine::TypeBuilder<SaveOnlineIdentity>& type);

    void InitNewElements() {}

    std::string displayName;
    std::shared_ptr<AvatarSavedData> avatarData = std::make_shared<AvatarSavedData>();
    Engine::Node unknown;
};

/// "saveavatars": the player's saved looks.
struct SaveAvatars {
    static void Describe(Engine::TypeBuilder<SaveAvatars>& type);

    void InitNewElements() {}

    std::vector<std::shared_ptr<AvatarSavedData>> avatarsData;
    Engine::Node unknown;
};

}  // namespace Quorvel
