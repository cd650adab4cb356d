#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "game/save/JsonDateTime.h"

namespace Quorvel::ZR2024 {

struct SaveConcert {
    static void Describe(Engine::TypeBuilder<SaveConcert>& type);

    JsonDateTime dateTime;
    std::string name;
    Engine::Node unknown;
};

struct MasterySavedData {
    static void Describe(Engine::TypeBuilder<MasterySavedData>& type);

    std::int32_t id = 0;
    std::int32_t currentLevel = 0;
    float currentProgress = 0.0f;
    Engine::Node unknown;
};

/// A 2024 profile with its looks: the main profile and each guest.
struct ProfileSaveData {
    static void Describe(Engine::TypeBuilder<ProfileSaveData>& type);

    std::int32_t id = 0;
    std::string name;
    std::vector<std::shared_ptr<AvatarSavedData>> avatarSavedDatas{std::make_shared<AvatarSavedData>(0)};
    bool used = false;
    std::int32_t selectedLookId = 0;
    // In memory only.
    std::int32_t previousLookId = 0;
    std::int32_t newAvatarId = -1;  // -1: no new look
    bool restorePreviousAvatar = true;
    bool canQuitWithoutSave = true;
    Engine::Node unknown;
};

struct PlaylistSavedData {
    static void Describe(Engine::TypeBuilder<PlaylistSavedData>& type);

    std::string name;
    std::int32_t numPlayed = 0;
    std::vector<std::string> songs;
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
