#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/stage/records/PlayerData.h"

namespace Quorvel::MultiplayerShared {

/// The players of the stage as the server lists them, with an index by exact id. `Kind` says which parts of the
/// players the list carries.
struct PlayersData {
    explicit PlayersData(Engine::Edition edition = Engine::Edition::ZR2025) : edition(edition) {}

    static bool SortOnScore(const PlayerDataPtr& a, const PlayerDataPtr& b);

    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` for a negative count, a count that the bytes cannot hold, two players with one id or a
    /// record cut short; the list is then unchanged.
    void Deserialize(Engine::DataReader& reader);
    PlayersData Clone(UpdatePlayersListKind kind) const;
    /// Players are matched by id ignoring case. With `addAndRemove`, unknown players are appended and players that
    /// the other list lacks are removed; without it, only known players are updated.
    void Merge(const PlayersData& other, bool addAndRemove);
    /// Highest score first; players with equal scores keep their order.
    void SortByScore();
    bool TryGetPlayerData(const std::string& id, PlayerDataPtr& player) const;
    std::map<std::string, PlayerDataPtr>& DataById() { return dataById; }
    std::string ToString() const;

    Engine::Edition edition;
    UpdatePlayersListKind Kind = UpdatePlayersListKind::Both;
    std::vector<PlayerDataPtr> PlayerData;
    std::map<std::string, PlayerDataPtr> dataById;
};

}  // namespace Quorvel::MultiplayerShared
