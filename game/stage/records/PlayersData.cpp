/*
 * Keeps a stage's players in an ordered vector and in a map by id, both pointing at the same
 * player objects. Deserialize fills the two from one message, and Merge applies an update by
 * searching the vector with lower-cased ids and then touching the map. TryGetPlayerData looks only
 * in the map and with the exact letter case, so a player placed in the vector alone is not found
 * by id.
 */
#include "game/stage/records/PlayersData.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {
namespace {

// The smallest player on the wire: kind, empty id and connection.
constexpr std::size_t c_SmallestPlayer = 1 + 4 + 1;

// Changes only ASCII A to Z, so the result does not depend on the locale and the bytes of longer
// UTF-8 characters pass through.
std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char letter) {
        return static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    });
    return lower;
}

}  // namespace

void PlayersData::Serialize(NetDataWriter& writer) const {
    // This is the list's own kind; each player writes its kind as well, and that one decides which
    // parts follow for it.
    writer.PutByte(static_cast<std::uint8_t>(Kind));
    writer.PutInt(static_cast<std::int32_t>(PlayerData.size()));
    for (const PlayerPtr& player : PlayerData) {
        player->Serialize(writer);
    }
}

void PlayersData::Deserialize(NetDataReader& reader) {
    const auto kind = static_cast<UpdatePlayersListKind>(reader.GetByte());
    const std::int32_t count = reader.GetCount(c_SmallestPlayer);
    std::vector<PlayerPtr> players;
    std::map<std::string, PlayerPtr> byId;
    // GetCount has bounded the count by the bytes left, which caps this allocation: 60 bytes allow
    // at most 60 / 6 = 10 players.
    players.reserve(static_cast<std::size_t>(count));
    for (std::int32_t index = 0; index < count; ++index) {
        // The qualified name is needed because inside this struct PlayerData means the member
        // vector.
        auto player = std::make_shared<MultiplayerShared::PlayerData>(edition);
        player->Deserialize(reader);
        // The map copies the pointer before the vector takes it over below, so both name one
        // object.
        if (!byId.emplace(player->Id, player).second) {
            throw StageReadError("The stage message lists the player " + player->Id + " twice");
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
    for (const PlayerPtr& player : PlayerData) {
        copy.PlayerData.push_back(player->Clone(kind));
    }
    return copy;
}

// Known players A and B merged with incoming b and C give B updated in place, then C appended,
// then A removed, leaving B and C. Without addAndRemove the result is A and the updated B, and C
// is ignored.
void PlayersData::Merge(const PlayersData& other, bool addAndRemove) {
    for (const PlayerPtr& incoming : other.PlayerData) {
        const std::string id = Lower(incoming->Id);
        const auto known = std::find_if(PlayerData.begin(), PlayerData.end(),
                                        [&id](const PlayerPtr& player) { return Lower(player->Id) == id; });
        if (known != PlayerData.end()) {
            // The map keeps the known player's key as first written.
            const std::string key = (*known)->Id;
            (*known)->Merge(*incoming);
            // Indexing also creates the entry when the map lacks it, as in a copy made by Clone.
            dataById[key] = *known;
        } else if (addAndRemove) {
            // The incoming object itself is appended, not a copy, so a later change to it shows in
            // both lists.
            PlayerData.push_back(incoming);
            dataById[incoming->Id] = incoming;
        }
    }
    if (!addAndRemove) {
        return;
    }
    const auto absent = [&other](const PlayerPtr& player) {
        const std::string id = Lower(player->Id);
        return std::none_of(other.PlayerData.begin(), other.PlayerData.end(),
                            [&id](const PlayerPtr& incoming) { return Lower(incoming->Id) == id; });
    };
    // The map is handled while the vector still holds the leaving players, whose ids are needed
    // here. Players just appended come from the other list and so are not absent.
    for (const PlayerPtr& player : PlayerData) {
        if (absent(player)) {
            dataById.erase(player->Id);
        }
    }
    std::erase_if(PlayerData, absent);
}

bool PlayersData::TryGetPlayerData(const std::string& id, PlayerPtr& player) const {
    const auto found = dataById.find(id);
    // A miss also overwrites the caller's pointer, with null.
    player = found != dataById.end() ? found->second : nullptr;
    return player != nullptr;
}

std::string PlayersData::ToString() const {
    std::string text = fmt::format("{} Players.\n", PlayerData.size());
    for (const PlayerPtr& player : PlayerData) {
        text += fmt::format("{}{}\n", player->Id, player->ToString());
    }
    return text;
}

bool PlayersData::SortOnScore(const PlayerPtr& a, const PlayerPtr& b) {
    // The comparison must stay strict: with >= two equal scores would each come before the other,
    // which std::sort does not allow.
    return a->GameData->score > b->GameData->score;
}

}  // namespace Quorvel::MultiplayerShared
