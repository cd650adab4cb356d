#include "game/stage/records/EloUpdatedData.h"

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::MultiplayerShared {

void EloUpdatedData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteInt32(PreviousElo);
    writer.WriteInt32(CurrentElo);
}

void EloUpdatedData::Deserialize(Engine::DataReader& reader) {
    const std::int32_t previous = reader.ReadInt32();
    CurrentElo = reader.ReadInt32();
    PreviousElo = previous;
}

}  // namespace Quorvel::MultiplayerShared
