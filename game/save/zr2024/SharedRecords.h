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

    ProfileSaveData() = default;
    ProfileSaveData(std::int32_t id, std::string name, bool used) : id(id), name(std::move(name)), used(used) {}

    /// Replaces its looks by copies of the other's (ids included) and takes its id, name, flags and look ids;
    /// `restorePreviousAvatar` stays.
    void Clone(const ProfileSaveData& other);
    /// Gives every look the skin's default look and the title position.
    void InitDefault(const AvatarSavedData& skinLook, std::int32_t titlePosition);
    /// The selected look. A selected id that names no look selects the first one, which is logged.
    std::shared_ptr<AvatarSavedData> SelectedAvatarSaved();
    bool IsNewAvatar() const { return newAvatarId >= 0; }
    void SelectEditAvatar(std::int32_t lookId, bool restorePrevious);
    void SelectNewAvatar(std::int32_t lookId, bool restorePrevious, bool canQuit);
    void RestorePreviousAvatar();
    /// Removes the look being created, which the screens put at the list position given by its id.
    void RemoveNewAvatar();

    std::int32_t id = 0;
    std::string name;
    std::vector<std::shared_ptr<AvatarSavedData>> avatarSavedDatas{std::make_shared<AvatarSavedData>(0)};
    bool used = false;
    std::int32_t selectedLookId = 0;
    // In memory only.
    std::int32_t previousLookId = 0;
    std::int32_t newAvatarId = -1;  // -1: no new look
    bool restorePreviousAvatar = true;
    bool CanQuitWithoutSave = true;
    Engine::Node unknown;
};

struct PlaylistSavedData {
    static void Describe(Engine::TypeBuilder<PlaylistSavedData>& type);

    PlaylistSavedData() = default;
    explicit PlaylistSavedData(std::string name) : name(std::move(name)) {}
    /// A new record with the name, appended to the current 2024 save's playlists.
    static std::shared_ptr<PlaylistSavedData> Create(std::string name);
    void Delete();

    std::string name;
    std::int32_t numPlayed = 0;
    std::vector<std::string> songs;
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
