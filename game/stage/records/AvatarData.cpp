/*
 * Writes and reads the record as id, byte count, then bytes, an order both methods must share. A
 * null id comes back as an empty string, and an empty byte list is written as count 0 and comes
 * back null.
 */
#include "game/stage/records/AvatarData.h"

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void AvatarData::Serialize(NetDataWriter& writer) const {
    writer.PutString(playerId.value_or(""));
    writer.PutInt(avatarData ? static_cast<std::int32_t>(avatarData->size()) : 0);
    if (avatarData) {
        writer.PutBytes(*avatarData);
    }
}

void AvatarData::Deserialize(NetDataReader& reader) {
    std::string id = reader.GetString();
    const std::int32_t count = reader.GetInt();
    std::optional<std::vector<std::uint8_t>> bytes;
    if (count > 0) {
        bytes = reader.GetBytes(count);
    }
    playerId = std::move(id);
    avatarData = std::move(bytes);
}

}  // namespace Quorvel::MultiplayerShared
