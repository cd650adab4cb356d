#pragma once

#include <cstdint>
#include <vector>

#include "game/enums/GameEnums.h"
#include "game/save/JsonDateTime.h"

namespace Quorvel {

/// The saved results of one song in one game mode, the same in both editions. Entry i of `datesPlayed` and of
/// `datesSaved` describe the same play; every change here keeps the two lists of one length.
struct GameSongSavedModeData {
    static void Describe(Engine::TypeBuilder<GameSongSavedModeData>& type);

    /// Appends a play that is not archived online yet.
    void AddPlayDate(const Engine::DateTime& time);
    /// Does nothing for an index out of range.
    void RemovePlayDate(std::size_t index);
    /// True while a play is not archived online.
    bool ShouldSaveOnline() const;

    GameModes mode = GameModes::Career;
    std::int32_t numLaunched = 0;
    std::int32_t numPlayed = 0;
    std::vector<JsonDateTime> datesPlayed;
    std::vector<bool> datesSaved;
    std::int32_t maxScore = 0;
    std::int32_t maxRank = 0;
    std::int32_t maxMedal = 0;
    float bestPercent = 0.0f;
    Engine::Node unknown;
};

}  // namespace Quorvel
