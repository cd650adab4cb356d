#pragma once

#include <optional>
#include <string>

#include "engine/core/time/DateTime.h"
#include "game/stage/records/StageEnums.h"

namespace Quorvel::MultiplayerShared {

class NetDataReader;
class NetDataWriter;

/// Where the stage stands: its state, when that began and when the next is due, and the current and next songs.
struct StageState {
    void Serialize(NetDataWriter& writer) const;
    void Deserialize(NetDataReader& reader);
    std::string ToString() const;

    StageStateEnum State = StageStateEnum::None;
    Engine::DateTime stateStartTime;
    Engine::DateTime nextStateStartTime;
    Engine::DateTime currentSongStartTime;
    /// Catalogue ids; null until set or read, empty when none.
    std::optional<std::string> currentSongId;
    std::optional<std::string> nextSongId;
};

}  // namespace Quorvel::MultiplayerShared
