#pragma once

#include <memory>
#include <string>

#include "game/stage/records/PlayerGameData.h"
#include "game/stage/records/PlayerIdentity.h"

namespace Quorvel::MultiplayerShared {

/// One player of the stage: its backend id (a bot's is the decimal text of its avatar id), and the parts that its
/// `Kind` says it carries. Identity and game data are never null; a merge shares them with the record merged in.
struct PlayerData {
    explicit PlayerData(Engine::Edition edition = Engine::Edition::ZR2025);

    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` when the bytes end early or a length exceeds them; the record is then unchanged.
    void Deserialize(Engine::DataReader& reader);
    /// Copies the nested records too.
    std::shared_ptr<PlayerData> Clone(UpdatePlayersListKind kind) const;
    /// Takes the other's id, connection, and by its kind its identity and game data objects.
    void Merge(const PlayerData& other);
    std::string ToString() const;

    UpdatePlayersListKind Kind = UpdatePlayersListKind::Both;
    std::string Id;
    bool Connected = false;
    std::shared_ptr<PlayerIdentity> Identity;
    std::shared_ptr<PlayerGameData> GameData;
};

using PlayerDataPtr = std::shared_ptr<PlayerData>;

}  // namespace Quorvel::MultiplayerShared
