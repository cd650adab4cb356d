#pragma once

#include <optional>
#include <string>

#include "engine/core/time/DateTime.h"
#include "game/stage/records/StageEnums.h"

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel::MultiplayerShared {

/// Where the stage stands, as the server pushes it. Song ids are none only in a new record; a read one always has
/// them, empty when there is no song.
struct StageState {
    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` when the bytes end early or a length exceeds them; the record is then unchanged.
    void Deserialize(Engine::DataReader& reader);
    std::string ToString() const;

    StageStateEnum State = StageStateEnum::None;
    Engine::DateTime stateStartTime;
    Engine::DateTime nextStateStartTime;
    Engine::DateTime currentSongStartTime;
    std::optional<std::string> currentSongId;
    std::optional<std::string> nextSongId;
};

/// Eight bytes: the ticks and the kind of the date, as the stage wire carries every date.
void WriteDate(Engine::DataWriter& writer, const Engine::DateTime& date);
Engine::DateTime ReadDate(Engine::DataReader& reader);

}  // namespace Quorvel::MultiplayerShared
