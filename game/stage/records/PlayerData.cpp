/*
 * Writes, reads, copies and merges one player, whose kind byte decides which nested records follow
 * the id and the connection flag. Writing and reading must test the kind in the same order,
 * identity before game data, because nothing else on the wire marks the parts. Reading and cloning
 * build new nested records, while merging shares those of the other player.
 */
#include "game/stage/records/PlayerData.h"

#include <fmt/format.h>

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {
namespace {

bool CarriesIdentity(UpdatePlayersListKind kind) {
    return kind == UpdatePlayersListKind::Identity || kind == UpdatePlayersListKind::Both;
}

bool CarriesGameData(UpdatePlayersListKind kind) {
    return kind == UpdatePlayersListKind::GameData || kind == UpdatePlayersListKind::Both;
}

}  // namespace

// Both nested records are created here, which lets the other methods dereference them without a
// null test.
PlayerData::PlayerData(Engine::Edition edition)
    : edition(edition),
      Identity(std::make_shared<PlayerIdentity>(edition)),
      GameData(std::make_shared<PlayerGameData>()) {}

void PlayerData::Serialize(NetDataWriter& writer) const {
    writer.PutByte(static_cast<std::uint8_t>(Kind));
    writer.PutString(Id);
    writer.PutBool(Connected);
    if (CarriesIdentity(Kind)) {
        Identity->Serialize(writer);
    }
    if (CarriesGameData(Kind)) {
        GameData->Serialize(writer);
    }
}

void PlayerData::Deserialize(NetDataReader& reader) {
    // A separate player takes the fields, so a throw below leaves this one whole. On success the
    // record pointers are replaced, and holders of the old records keep the old values.
    PlayerData read(edition);
    read.Kind = static_cast<UpdatePlayersListKind>(reader.GetByte());
    read.Id = reader.GetString();
    read.Connected = reader.GetBool();
    // A part that the kind leaves out stays at its defaults, so reading a GameData player straight
    // into a known one resets its identity; Merge is the way to keep it.
    if (CarriesIdentity(read.Kind)) {
        read.Identity->Deserialize(reader);
    }
    if (CarriesGameData(read.Kind)) {
        read.GameData->Deserialize(reader);
    }
    *this = std::move(read);
}

std::shared_ptr<PlayerData> PlayerData::Clone(UpdatePlayersListKind kind) const {
    auto copy = std::make_shared<PlayerData>(edition);
    copy->Kind = kind;
    copy->Id = Id;
    copy->Connected = Connected;
    // Both records are copied whatever the kind; the kind only decides which of them a later
    // Serialize writes.
    copy->Identity = std::make_shared<PlayerIdentity>(Identity->Clone(kind));
    copy->GameData = std::make_shared<PlayerGameData>(GameData->Clone(kind));
    return copy;
}

void PlayerData::Merge(const PlayerData& other) {
    Id = other.Id;
    Connected = other.Connected;
    // This player's own Kind is left alone: after a GameData update, a player of kind Both still
    // writes its identity too.
    if (CarriesIdentity(other.Kind)) {
        Identity = other.Identity;
    }
    if (CarriesGameData(other.Kind)) {
        GameData = other.GameData;
    }
}

std::string PlayerData::ToString() const {
    return fmt::format("Id {} Connected {} Identity {} GameData {}", Id, Connected, Identity->ToString(),
                       GameData->ToString());
}

}  // namespace Quorvel::MultiplayerShared
