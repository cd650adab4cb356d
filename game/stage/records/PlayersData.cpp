#include "game/stage/records/PlayersData.h"

#include <fmt/format.h>

#include <algorithm>

#include "avatar/model/WireCounts.h"
#include "engine/core/text/Strings.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::MultiplayerShared {
namespace {

// A player takes at least its kind, its id's count and its connection flag.
constexpr std::size_t c_MinimumPlayerSize = 6;

}  // namespace

bool PlayersData::SortOnScore(const PlayerDataPtr& a, const PlayerDataPtr& b) {
    return a->GameData->score > b->GameData->score;
}

void PlayersData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(Kind));
    writer.WriteInt32(static_cast<std::int32_t>(PlayerData.size()));
    for (const PlayerDataPtr& player : PlayerData) {
        player->Serialize(writer);
    }
}

void PlayersData::Deserialize(Engine::DataReader& reader) {
    const auto kind = static_cast<UpdatePlayersListKind>(reader.ReadByte());
    const std::size_t count = ReadCount(reader, c_MinimumPlayerSize);
    std::vector<PlayerDataPtr> players;
    std::map<std::string, PlayerDataPtr> byId;
    players.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        auto player = std::make_shared<MultiplayerShared::PlayerData>(edition);
        player->Deserialize(reader);
        if (!byId.emplace(player->Id, player).second) {
            throw Engine::DataError(fmt::format("Two players have the id {}", player->Id));
        }
        players.push_back(std::move(player));
    }
    Kind = kind;
    PlayerData = std::move(players);
    dataById = std::move(byId);
}

PlayersData PlayersData::Clone(UpdatePlayersListKind kind) const {
    PlayersData copy(edition);
    copy.Kind = kind;
    for (const PlayerDataPtr& player : PlayerData) {
        copy.PlayerData.push_back(player->Clone(kind));
    }
    return copy;
}

void PlayersData::Merge(const PlayersData& other, bool addAndRemove) {
    const auto sameId = [](const PlayerDataPtr& player, const std::string& id) {
        return Engine::Strings::EqualsIgnoreCase(player->Id, id);
    };
    for (const PlayerDataPtr& incoming : other.PlayerData) {
        const auto known = std::find_if(PlayerData.begin(), PlayerData.end(),
                                        [&](const PlayerDataPtr& player) { return sameId(player, incoming->Id); });
        if (known != PlayerData.end()) {
            // The map keeps the key that the player was first listed under.
            const std::string key = (*known)->Id;
            (*known)->Merge(*incoming);
            dataById[key] = *known;
        } else if (addAndRemove) {
            PlayerData.push_back(incoming);
            dataById[incoming->Id] = incoming;
        }
    }
    if (!addAndRemove) {
        return;
    }
    const auto gone = [&](const PlayerDataPtr& player) {
        return std::none_of(other.PlayerData.begin(), other.PlayerData.end(),
                            [&](const PlayerDataPtr& incoming) { return sameId(player, incoming->Id); });
    };
    std::erase_if(dataById, [&](const auto& entry) { return gone(entry.second); });
    std::erase_if(PlayerData, gone);
}

void PlayersData::SortByScore() {
    std::stable_sort(PlayerData.begin(), PlayerData.end(), &PlayersData::SortOnScore);
}

bool PlayersData::TryGetPlayerData(const std::string& id, PlayerDataPtr& player) const {
    const auto found = dataById.find(id);
    if (found == dataById.end()) {
        return false;
    }
    player = found->second;
    return true;
}

std::string PlayersData::ToString() const {
    std::string text = fmt::format("{} Players.\n", PlayerData.size());
    for (std::size_t index = 0; index < PlayerData.size(); ++index) {
        text += fmt::format("{}{}\n", index, PlayerData[index]->ToString());
    }
    return text;
}

}  // namespace Quorvel::MultiplayerShared
