/*
 * Writes and reads a list of avatars as a 32-bit count followed by the records back to back.
 * Reading fills a local vector and moves it into the member only after the last record has parsed.
 */
#include "game/stage/records/AvatarsData.h"

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {
namespace {

// An empty id and a zero byte count.
constexpr std::size_t c_SmallestAvatar = 4 + 4;

}  // namespace

void AvatarsData::Serialize(NetDataWriter& writer) const {
    writer.PutInt(static_cast<std::int32_t>(Avatars.size()));
    for (const AvatarData& avatar : Avatars) {
        avatar.Serialize(writer);
    }
}

void AvatarsData::Deserialize(NetDataReader& reader) {
    // With 80 bytes left after the count, a count of 11 is refused here, since 11 * 8 = 88, before
    // the vector below is allocated.
    const std::int32_t count = reader.GetCount(c_SmallestAvatar);
    std::vector<AvatarData> avatars(static_cast<std::size_t>(count));
    for (AvatarData& avatar : avatars) {
        avatar.Deserialize(reader);
    }
    Avatars = std::move(avatars);
}

}  // namespace Quorvel::MultiplayerShared
