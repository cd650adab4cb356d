#include "game/stage/records/PlayerIdentity.h"

#include <fmt/format.h>

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::MultiplayerShared {

void PlayerIdentity::Serialize(Engine::DataWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(Kind));
    writer.WriteByte(sku);
    writer.WriteText(displayName.value_or(""));
    writer.WriteByte(platform);
    if (edition == Engine::Edition::ZR2024) {
        writer.WriteByte(systemLanguage);
        writer.WriteInt32(static_cast<std::int32_t>(avatarPreview.size()));
        writer.WriteBytes(avatarPreview);
    }
    writer.WriteInt64(0);
    writer.WriteBool(bot);
}

void PlayerIdentity::Deserialize(Engine::DataReader& reader) {
    PlayerIdentity read(edition);
    read.Kind = static_cast<UpdatePlayersListKind>(reader.ReadByte());
    read.sku = reader.ReadByte();
    read.displayName = reader.ReadText();
    read.platform = reader.ReadByte();
    if (edition == Engine::Edition::ZR2024) {
        read.systemLanguage = reader.ReadByte();
        const std::int32_t length = reader.ReadInt32();
        if (length > 0) {
            read.avatarPreview = reader.ReadBytes(static_cast<std::size_t>(length));
        }
    }
    reader.ReadInt64();
    read.bot = reader.ReadBool();
    *this = std::move(read);
}

PlayerIdentity PlayerIdentity::Clone(UpdatePlayersListKind kind) const {
    PlayerIdentity copy = *this;
    copy.Kind = kind;
    return copy;
}

std::string PlayerIdentity::ToString() const {
    std::string text = fmt::format("{} platform {}", displayName.value_or("null"), platform);
    if (edition == Engine::Edition::ZR2024) {
        text += fmt::format(" preview {} bytes", avatarPreview.size());
    }
    return text;
}

}  // namespace Quorvel::MultiplayerShared
