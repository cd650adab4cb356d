#pragma once

#include <memory>
#include <string>

#include "engine/core/object/Edition.h"
#include "game/stage/records/PlayerGameData.h"
#include "game/stage/records/PlayerIdentity.h"

namespace Quorvel::MultiplayerShared {

/// One player of the stage: the backend id (a bot's is its avatar id in decimal), whether connected, and by `Kind`
/// the identity, the standing or both. Both nested records always exist.
struct PlayerData {
    explicit PlayerData(Engine::Edition edition = Engine::CreationEdition());

    void Serialize(NetDataWriter& writer) const;
    /// Reads nothing after `Connected` for a kind outside the three.
    void Deserialize(NetDataReader& reader);
    /// A deep copy whose records all have the kind.
    std::shared_ptr<PlayerData> Clone(UpdatePlayersListKind kind) const;
    /// Takes the other's id and connection, and by its kind its identity and standing as objects, not copies.
    void Merge(const PlayerData& other);
    std::string ToString() const;

    Engine::Edition edition;
    UpdatePlayersListKind Kind = UpdatePlayersListKind::Both;
    std::string Id;
    bool Connected = false;
    std::shared_ptr<PlayerIdentity> Identity;
    std::shared_ptr<PlayerGameData> GameData;
};

}  // namespace Quorvel::MultiplayerShared
