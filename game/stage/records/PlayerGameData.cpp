#include "game/stage/records/PlayerGameData.h"

#include <fmt/format.h>

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::MultiplayerShared {

void PlayerGameData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(Kind));
    writer.WriteBool(eloRetrieved);
    writer.WriteInt32(previousElo);
    writer.WriteInt32(currentElo);
    writer.WriteBool(firstRound);
    writer.WriteInt32(score);
}

void PlayerGameData::Deserialize(Engine::DataReader& reader) {
    PlayerGameData read;
    read.Kind = static_cast<UpdatePlayersListKind>(reader.ReadByte());
    read.eloRetrieved = reader.ReadBool();
    read.previousElo = reader.ReadInt32();
    read.currentElo = reader.ReadInt32();
    read.firstRound = reader.ReadBool();
    read.score = reader.ReadInt32();
    *this = read;
}

PlayerGameData PlayerGameData::Clone(UpdatePlayersListKind kind) const {
    PlayerGameData copy = *this;
    copy.Kind = kind;
    return copy;
}

std::string PlayerGameData::ToString() const {
    if (!eloRetrieved) {
        return fmt::format("score {} previousElo None currentElo None firstRound {}", score, firstRound);
    }
    return fmt::format("score {} previousElo {} currentElo {} firstRound {}", score, previousElo, currentElo,
                       firstRound);
}

}  // namespace Quorvel::MultiplayerShared
