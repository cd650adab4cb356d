#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/SaveGlobalsHeader.h"
#include "game/save/SharedRecords.h"

namespace Quorvel {

/// "savesharedreadable": favourites, masteries and stage counters of the 2025 save.
struct SaveSharedReadable {
    static void Describe(Engine::TypeBuilder<SaveSharedReadable>& type);

    /// Supplies the concert counters that an older text set to null.
    void InitNewElements();

    std::vector<std::string> favSongs;
    std::vector<SaveConcert> favConcerts;
    std::vector<std::int32_t> newPersonalizations;
    std::vector<std::shared_ptr<AlgorithmSavedData>> savedAlgo;
    std::vector<std::shared_ptr<MasterySavedData>> masteriesData;
    std::int32_t localPodiums = 0;
    std::int32_t localVictories = 0;
    std::int32_t mainPodiums = 0;
    std::int32_t mainVictories = 0;
    std::int32_t oldRank = 0;
    std::optional<std::array<std::int32_t, 2>> concertsPlayed = std::array<std::int32_t, 2>{0, 0};
    std::optional<std::array<SaveConcert, 2>> lastConcertsPlayed = std::array<SaveConcert, 2>{};
    bool kavrinLinked = false;
    Engine::Node unknown;
};

/// "savesharedwritable": the main profile and the playlists, which the console lets the phone change.
struct SaveSharedWritable {
    static void Describe(Engine::TypeBuilder<SaveSharedWritable>& type);

    void InitNewElements() {}

    SaveGlobalsHeader header;
    ProfileSaveData mainProfileData;
    std::vector<std::shared_ptr<PlaylistSavedData>> playlists;
    Engine::Node unknown;
};

}  // namespace Quorvel
