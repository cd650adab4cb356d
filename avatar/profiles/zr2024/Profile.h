#pragma once

#include <memory>

#include "game/save/zr2024/SharedRecords.h"

namespace Quorvel::ZR2024 {

/// A 2024 profile (the main one or a guest) over its saved record with its looks. Main thread only.
class Profile {
public:
    explicit Profile(std::shared_ptr<ProfileSaveData> data) : Data(std::move(data)) {}

    void UpdateInfos(std::shared_ptr<ProfileSaveData> data) { Data = std::move(data); }
    /// The selected look, none without a record.
    std::shared_ptr<AvatarSavedData> SelectedLook() const { return Data ? Data->SelectedAvatarSaved() : nullptr; }
    /// The preview of the selected look; null without a record.
    Engine::Ref<Engine::Texture2D> AvatarTexture() const;

    std::shared_ptr<ProfileSaveData> Data;
};

}  // namespace Quorvel::ZR2024
