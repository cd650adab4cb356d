#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/SharedRecords.h"
#include "game/save/zr2024/CareerRecords.h"
#include "game/save/zr2024/SaveCore.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Quorvel::ZR2024 {

/// "saveidentity": the name and look that others see. Never written by the phone.
struct SaveIdentity {
    static void Describe(Engine::TypeBuilder<SaveIdentity>& type);

    void InitNewElements() {}

    std::string displayName;
    std::shared_ptr<AvatarSavedData> avatar = std::make_shared<AvatarSavedData>();
    Engine::Node unknown;
};

/// "saveavatars": the guest profiles with their looks.
struct SaveAvatars {
    static void Describe(Engine::TypeBuilder<SaveAvatars>& type);

    void InitNewElements() {}

    std::vector<std::shared_ptr<ProfileSaveData>> guestsProfilesData;
    Engine::Node unknown;
};

/// "savesharedreadable": favourites, masteries, the story and the stage counters of the 2024 save.
struct SaveSharedReadable {
    static void Describe(Engine::TypeBuilder<SaveSharedReadable>& type);

    /// Supplies the concert counters and the selected looks that an older text set to null.
    void InitNewElements();

    std::vector<std::string> favoritesSongs;
    std::vector<SaveConcert> favoriteConcerts;
    std::vector<std::string> newPersonalizations;
    std::vector<std::shared_ptr<AlgorithmSavedData>> savedAlgorithms;
    std::vector<std::shared_ptr<MasterySavedData>> masteriesSavedData;
    CareerSavedData careerSavedData;
    std::vector<std::shared_ptr<BlogSavedData>> blogsSavedData;
    std::vector<NewBlog> newBlog;
    std::vector<std::shared_ptr<ActorSavedData>> savedActors;
    std::vector<std::shared_ptr<CareerAchievementSavedData>> achievementsSavedData;
    std::vector<std::shared_ptr<CareerSkillSavedData>> skillsSavedData;
    std::optional<std::vector<std::string>> selectedLooksSavedData = std::vector<std::string>{};
    std::int32_t localPodiumsCount = 0;
    std::int32_t localVictoriesCount = 0;
    std::int32_t mainPodiumsCount = 0;
    std::int32_t mainVictoriesCount = 0;
    std::int32_t oldRank = 0;
    std::optional<std::array<std::int32_t, 2>> concertsPlayed = std::array<std::int32_t, 2>{0, 0};
    std::optional<std::array<SaveConcert, 2>> lastConcertsPlayed = std::array<SaveConcert, 2>{};
    Engine::Node unknown;
};

/// "savesharedwritable": the main profile and the playlists.
struct SaveSharedWritable {
    static void Describe(Engine::TypeBuilder<SaveSharedWritable>& type);

    void InitNewElements() {}

    SaveGlobalsHeader header;
    ProfileSaveData mainProfileData;
    std::vector<std::shared_ptr<PlaylistSavedData>> savedPlaylists;
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
