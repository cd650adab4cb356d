#include "game/stage/records/PlayerData.h"

#include <fmt/format.h>

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::MultiplayerShared {

PlayerData::PlayerData(Engine::Edition edition)
    : Identity(std::make_shared<PlayerIdentity>(edition)), GameData(std::make_shared<PlayerGameData>()) {}

void PlayerData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(Kind));
    writer.WriteText(Id);
    writer.WriteBool(Connected);
    if (HasIdentity(Kind)) {
        Identity->Serialize(writer);
    }
    if (HasGameData(Kind)) {
        GameData->Serialize(writer);
    }
}

void PlayerData::Deserialize(Engine::DataReader& reader) {
    const auto kind = static_cast<UpdatePlayersListKind>(reader.ReadByte());
    std::string id = reader.ReadText();
    const bool connected = reader.ReadBool();
    auto identity = std::make_shared<PlayerIdentity>(Identity->edition);
    auto gameData = std::make_shared<PlayerGameData>();
    if (HasIdentity(kind)) {
        identity->Deserialize(reader);
    }
    if (HasGameData(kind)) {
        gameData->Deserialize(reader);
    }
    Kind = kind;
    Id = std::move(id);
    Connected = connected;
    Identity = std::move(identity);
    GameData = std::move(gameData);
}

std::shared_ptr<PlayerData> PlayerData::Clone(UpdatePlayersListKind kind) const {
    auto copy = std::make_shared<PlayerData>(Identity->edition);
    copy->Kind = kind;
    copy->Id = Id;
    copy->Connected = Connected;
    copy->Identity = std::make_shared<PlayerIdentity>(Identity->Clone(kind));
    copy->GameData = std::make_shared<PlayerGameData>(GameData->Clone(kind));
    return copy;
}

void PlayerData::Merge(const PlayerData& other) {
    Id = other.Id;
    Connected = other.Connected;
    if (HasIdentity(other.Kind)) {
        Identity = other.Identity;
    }
    if (HasGameData(other.Kind)) {
        GameData = other.GameData;
    }
}

std::string PlayerData::ToString() const {
    return fmt::format("Id {} Connected {} Identity {} GameData {}", Id, Connected, Identity->ToString(),
                       GameData->ToString());
}

}  // namespace Quorvel::MultiplayerShared
