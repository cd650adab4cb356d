#pragma once

#include <cstdint>
#include <string>

#include "game/stage/records/StageEnums.h"

namespace Quorvel::MultiplayerShared {

class NetDataReader;
class NetDataWriter;

/// A player's standing in the current stage.
struct PlayerGameData {
    void Serialize(NetDataWriter& writer) const;
    void Deserialize(NetDataReader& reader);
    PlayerGameData Clone(UpdatePlayersListKind kind) const;
    std::string ToString() const;

    UpdatePlayersListKind Kind = UpdatePlayersListKind::GameData;
    /// The two ratings are known.
    bool eloRetrieved = false;
    std::int32_t previousElo = 0;
    std::int32_t currentElo = 0;
    bool firstRound = false;
    std::int32_t score = 0;
};

}  // namespace Quorvel::MultiplayerShared
