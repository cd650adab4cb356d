#include "game/save/GameSongSavedModeData.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void GameSongSavedModeData::Describe(Engine::TypeBuilder<GameSongSavedModeData>& type) {
    type.Field("mo", &GameSongSavedModeData::mode);
    type.Field("l", &GameSongSavedModeData::numLaunched);
    type.Field("p", &GameSongSavedModeData::numPlayed);
    type.Field("d", &GameSongSavedModeData::datesPlayed);
    type.Field("ds", &GameSongSavedModeData::datesSaved);
    type.Field("s", &GameSongSavedModeData::maxScore);
    type.Field("r", &GameSongSavedModeData::maxRank);
    type.Field("m", &GameSongSavedModeData::maxMedal);
    type.Field("bp", &GameSongSavedModeData::bestPercent);
    type.KeepUnknown(&GameSongSavedModeData::unknown);
    // A text that breaks the pairing would shift every later play onto the wrong flag: pad the flags with "not
    // archived", so that such plays are sent again rather than lost, and drop flags without a play.
    type.AfterLoad([](GameSongSavedModeData& data) { data.datesSaved.resize(data.datesPlayed.size(), false); });
}

void GameSongSavedModeData::AddPlayDate(const Engine::DateTime& time) {
    datesPlayed.push_back(JsonDateTime::From(time));
    datesSaved.push_back(false);
}

void GameSongSavedModeData::RemovePlayDate(std::size_t index) {
    if (index >= datesPlayed.size()) {
        return;
    }
    datesPlayed.erase(datesPlayed.begin() + static_cast<std::ptrdiff_t>(index));
    datesSaved.erase(datesSaved.begin() + static_cast<std::ptrdiff_t>(index));
}

bool GameSongSavedModeData::ShouldSaveOnline() const {
    return std::find(datesSaved.begin(), datesSaved.end(), false) != datesSaved.end();
}

}  // namespace Quorvel
