#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Quorvel::ZR2024 {

/// A profile record that comes with the content: the preset guests that a player can sing as without making a
/// profile. The record is shared with the wrapper that the profile manager builds over it.
class ProfileSerialized : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<ProfileSerialized>& type);

    std::shared_ptr<ProfileSaveData> profileSaveData = std::make_shared<ProfileSaveData>(-1, "", true);
};

}  // namespace Quorvel::ZR2024
