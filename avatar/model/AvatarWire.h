#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/model/WireCounts.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel {

/// A look paired with a player's backend id, as the stage messages carry it. The look goes after its encoded
/// length, so that a peer which does not decode looks can carry it as an opaque byte string. Both editions share
/// the form, each with its own record.
template <class Record>
struct AvatarDataOf {
    void Serialize(Engine::DataWriter& writer) const {
        writer.WriteText(playerId);
        if (!avatarData) {
            writer.WriteInt32(0);
            return;
        }
        Engine::DataWriter record;
        avatarData->Serialize(record);
        writer.WriteInt32(static_cast<std::int32_t>(record.Length()));
        writer.WriteBytes(record.Bytes());
    }

    /// Throws `DataError` for a cut message or a look that does not fit its length.
    void Deserialize(Engine::DataReader& reader) {
        std::string readId = reader.ReadText();
        const std::size_t length = ReadCount(reader, 1);
        std::shared_ptr<Record> readAvatar;
        if (length > 0) {
            Engine::DataReader bytes(reader.ReadBytes(length));
            readAvatar = std::make_shared<Record>();
            readAvatar->Deserialize(bytes);
        }
        playerId = std::move(readId);
        avatarData = std::move(readAvatar);
    }

    std::string playerId;
    std::shared_ptr<Record> avatarData;  // may be missing
};

/// A list of looks with their players.
template <class Record>
struct AvatarsDataOf {
    void Serialize(Engine::DataWriter& writer) const {
        writer.WriteInt32(static_cast<std::int32_t>(avatars.size()));
        for (const AvatarDataOf<Record>& avatar : avatars) {
            avatar.Serialize(writer);
        }
    }

    /// Throws `DataError` as an entry does; the list is left as it was.
    void Deserialize(Engine::DataReader& reader) {
        // Each entry takes at least its id count and its length.
        std::vector<AvatarDataOf<Record>> read(ReadCount(reader, 8));
        for (AvatarDataOf<Record>& avatar : read) {
            avatar.Deserialize(reader);
        }
        avatars = std::move(read);
    }

    std::vector<AvatarDataOf<Record>> avatars;
};

}  // namespace Quorvel
