#pragma once

#include <cstdint>
#include <string>

#include "game/stage/records/StageEnums.h"

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel::MultiplayerShared {

/// A player's standing in the current stage. The Elo values mean something only with `eloRetrieved`.
struct PlayerGameData {
    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` when the bytes end early; the record is then unchanged.
    void Deserialize(Engine::DataReader& reader);
    PlayerGameData Clone(UpdatePlayersListKind kind) const;
    std::string ToString() const;

    UpdatePlayersListKind Kind = UpdatePlayersListKind::GameData;
    bool eloRetrieved = false;
    std::int32_t previousElo = 0;
    std::int32_t currentElo = 0;
    bool firstRound = false;
    std::int32_t score = 0;
};

}  // namespace Quorvel::MultiplayerShared
