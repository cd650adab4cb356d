/*
 * Carries two ratings as consecutive 32-bit integers, the previous one first, eight bytes in all.
 */
#include "game/stage/records/EloUpdatedData.h"

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void EloUpdatedData::Serialize(NetDataWriter& writer) const {
    writer.PutInt(PreviousElo);
    writer.PutInt(CurrentElo);
}

void EloUpdatedData::Deserialize(NetDataReader& reader) {
    // Held in a local so that a message cut after the first number throws with both fields
    // unchanged.
    const std::int32_t previous = reader.GetInt();
    CurrentElo = reader.GetInt();
    PreviousElo = previous;
}

}  // namespace Quorvel::MultiplayerShared
