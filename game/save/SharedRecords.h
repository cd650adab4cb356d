#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/object/Edition.h"
#include "game/save/JsonDateTime.h"

namespace Quorvel {

/// A concert as the 2025 shared-readable section keeps it.
struct SaveConcert {
    static void Describe(Engine::TypeBuilder<SaveConcert>& type);

    JsonDateTime date;
    std::string name;
    Engine::Node unknown;
};

/// One algorithm's record; both editions store only its id.
struct AlgorithmSavedData {
    static void Describe(Engine::TypeBuilder<AlgorithmSavedData>& type);

    /// Appends the new record to the algorithms of that edition's current save.
    static std::shared_ptr<AlgorithmSavedData> Create(std::string id,
                                                      Engine::Edition edition = Engine::CreationEdition());

    std::string id;
    std::set<std::string> playedSongs;  // in memory only
    Engine::Node unknown;
};

/// A 2025 mastery's progress.
struct MasterySavedData {
    static void Describe(Engine::TypeBuilder<MasterySavedData>& type);

    std::int32_t id = 0;
    std::int32_t level = 0;
    float progress = 0.0f;
    Engine::Node unknown;
};

/// The 2025 main profile.
struct ProfileSaveData {
    enum class Gender : std::int32_t { Women = 0, Men = 1, Neutral = 2 };

    static void Describe(Engine::TypeBuilder<ProfileSaveData>& type);

    ProfileSaveData() = default;
    ProfileSaveData(std::string name, Gender gender, std::int32_t favoriteAvatarId)
        : name(std::move(name)), gender(gender), favoriteAvatarId(favoriteAvatarId) {}

    /// Copies name, gender and favourite avatar; the console's own members stay this record's.
    void InitFrom(const ProfileSaveData& other);

    std::string name;
    Gender gender = Gender::Neutral;
    std::int32_t favoriteAvatarId = 0;
    Engine::Node unknown;
};

/// A 2025 playlist: catalogue song ids in playlist order.
struct PlaylistSavedData {
    static void Describe(Engine::TypeBuilder<PlaylistSavedData>& type);

    PlaylistSavedData() = default;
    /// Use `Create`, which also appends the record to the current save.
    explicit PlaylistSavedData(std::string name) : name(std::move(name)) {}
    /// A new record with the name, appended to the playlists of the current save's shared-writable section.
    static std::shared_ptr<PlaylistSavedData> Create(std::string name);
    /// Removes this record from the current save's playlists.
    void Delete();

    std::string name;
    std::int32_t numPlayed = 0;
    std::vector<std::string> songs;
    Engine::Node unknown;
};

}  // namespace Quorvel
