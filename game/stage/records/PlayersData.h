#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/stage/records/PlayerData.h"

namespace Quorvel::MultiplayerShared {

/// The players of a stage in wire order, with a map by id that reading rebuilds.
struct PlayersData {
    using PlayerPtr = std::shared_ptr<MultiplayerShared::PlayerData>;

    explicit PlayersData(Engine::Edition edition = Engine::CreationEdition()) : edition(edition) {}

    void Serialize(NetDataWriter& writer) const;
    /// Replaces the list and the map; two players with one id fail the reading, which leaves both as they were.
    void Deserialize(NetDataReader& reader);
    /// Every player cloned with the kind; the map of the copy stays empty.
    PlayersData Clone(UpdatePlayersListKind kind) const;
    /// Merges each of the other's players into the known one of the same id, ignoring letter case. With
    /// addAndRemove, unknown players are appended and players that the other lacks are removed.
    void Merge(const PlayersData& other, bool addAndRemove);
    bool TryGetPlayerData(const std::string& id, PlayerPtr& player) const;
    std::map<std::string, PlayerPtr>& DataById() { return dataById; }
    std::string ToString() const;

    /// Highest score first; equal scores have no defined order.
    static bool SortOnScore(const PlayerPtr& a, const PlayerPtr& b);
    static constexpr auto ScoreComparison = &SortOnScore;

    Engine::Edition edition;
    UpdatePlayersListKind Kind = UpdatePlayersListKind::Both;
    std::vector<PlayerPtr> PlayerData;
    std::map<std::string, PlayerPtr> dataById;
};

}  // namespace Quorvel::MultiplayerShared
