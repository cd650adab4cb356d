#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/globals/Skus.h"
#include "game/save/CareerRecords.h"
#include "game/save/SaveGlobalsHeader.h"
#include "game/songs/Genre.h"

namespace Quorvel {

/// The core section, "savecore": settings that the console keeps, the career and the tutorials. The phone writes it
/// back, unknown members included.
struct SaveCore {
    static void Describe(Engine::TypeBuilder<SaveCore>& type);

    /// A text from an older save needs nothing more here.
    void InitNewElements() {}

    SaveGlobalsHeader header;
    std::int32_t calibAvOffset = 0;
    std::int32_t micVolumeLevel = 0;
    std::int32_t xp = 0;
    QBGame::Language language = QBGame::Language::None;
    bool notifProfile = false;
    bool notifStore = false;
    bool notifProgress = false;
    Genre favGenre = Genre::Pop;
    std::array<std::int32_t, 4> currentProfilesConfig{0, -1, -1, -1};  // -1: no profile in that place
    CareerSavedData careerData;
    std::vector<std::shared_ptr<PerformanceSavedData>> savedPerf;
    std::array<std::int32_t, 3> secondaryPerfCurrentSet{0, 0, 0};
    std::vector<std::shared_ptr<BlogSavedData>> blogsData;
    std::vector<std::shared_ptr<ActorSavedData>> actors;
    std::vector<std::shared_ptr<PodcastSavedData>> podcastsData;
    std::vector<std::shared_ptr<CareerSkillSavedData>> skillsData;
    std::vector<std::int32_t> unlockedCareerPackages;
    std::vector<std::shared_ptr<TutorialSavedData>> tutorials;
    std::vector<std::string> tutorialsIdFs;
    std::int32_t currentSeasonId = -1;
    bool everRetrievedSongs = false;
    bool firstAvatarCusto = true;
    bool kavrinFlowTriggered = false;
    bool kavrinEverLinked = false;
    bool telemetryConsent = true;
    Engine::Node unknown;
};

}  // namespace Quorvel
