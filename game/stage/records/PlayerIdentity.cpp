/*
 * Writes, reads, copies and prints a player's identity, with a longer layout when the edition is
 * ZR2024. The edition itself is not on the wire, so writer and reader must already hold the same
 * one; otherwise the fields after the platform would be read from the wrong offsets.
 */
#include "game/stage/records/PlayerIdentity.h"

#include <fmt/format.h>

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void PlayerIdentity::Serialize(NetDataWriter& writer) const {
    writer.PutByte(static_cast<std::uint8_t>(Kind));
    writer.PutByte(sku);
    // Null and empty look alike on the wire, so a null name comes back as an empty one.
    writer.PutString(displayName.value_or(""));
    writer.PutByte(platform);
    if (edition == Engine::Edition::ZR2024) {
        writer.PutByte(systemLanguage);
        // The length is a field of its own, not taken from the vector, so it must equal the
        // picture's byte count, and be 0 without a picture, for the reader to find the date.
        writer.PutInt(avatarPreviewLength);
        if (avatarPreview) {
            writer.PutBytes(*avatarPreview);
        }
    }
    // The reserved date: the phone always writes none.
    writer.PutLong(0);
    writer.PutBool(bot);
}

void PlayerIdentity::Deserialize(NetDataReader& reader) {
    // Read whole before anything changes, so that a cut record leaves this one as it was.
    PlayerIdentity read(edition);
    read.Kind = static_cast<UpdatePlayersListKind>(reader.GetByte());
    read.sku = reader.GetByte();
    read.displayName = reader.GetString();
    read.platform = reader.GetByte();
    if (edition == Engine::Edition::ZR2024) {
        read.systemLanguage = reader.GetByte();
        read.avatarPreviewLength = reader.GetInt();
        // For a length of 0 or less no picture bytes are consumed and avatarPreview stays null; a
        // negative length would make GetBytes throw.
        if (read.avatarPreviewLength > 0) {
            read.avatarPreview = reader.GetBytes(read.avatarPreviewLength);
        }
    }
    // The eight reserved bytes are consumed and dropped, whatever they hold, so that the bot flag
    // is read from its place.
    reader.GetLong();
    read.bot = reader.GetBool();
    *this = std::move(read);
}

PlayerIdentity PlayerIdentity::Clone(UpdatePlayersListKind kind) const {
    PlayerIdentity copy = *this;
    copy.Kind = kind;
    return copy;
}

std::string PlayerIdentity::ToString() const {
    std::string text = fmt::format("{} platform {}", displayName.value_or(""), platform);
    if (edition == Engine::Edition::ZR2024) {
        text += fmt::format(" preview {}", avatarPreviewLength);
    }
    return text;
}

}  // namespace Quorvel::MultiplayerShared
