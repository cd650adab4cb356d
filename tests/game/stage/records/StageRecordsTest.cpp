/*
 * Writes stage records to bytes, reads them back and compares, and pins the exact layout or size
 * where other programs depend on it. Small helpers build a filled player, serialize a record and
 * read it back while checking that no byte is left over. Further tests cover merging a partial
 * players list into a known one. The last test damages valid messages and checks that a failed
 * read throws a single error type and leaves the lists already held untouched.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "game/stage/records/AvatarsData.h"
#include "game/stage/records/EloUpdatedData.h"
#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"
#include "game/stage/records/PlayerTendenciesData.h"
#include "game/stage/records/PlayersData.h"
#include "game/stage/records/StageState.h"

namespace Quorvel::MultiplayerShared {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Ids of equal length give records of equal size, because the display name is derived from the id.
// The damage test relies on this to find the second player by halving.
std::shared_ptr<PlayerData> Player(const std::string& id, int score,
                                   Engine::Edition edition = Engine::Edition::ZR2025) {
    auto player = std::make_shared<PlayerData>(edition);
    player->Id = id;
    player->Connected = true;
    player->Identity->displayName = id + " name";
    player->Identity->platform = 11;
    player->GameData->score = score;
    return player;
}

template <class Record>
Bytes Written(const Record& record) {
    NetDataWriter writer;
    record.Serialize(writer);
    return writer.Data();
}

// The caller passes in the empty record because its edition decides which fields are read.
// Leftover bytes mean that reading and writing disagree on the layout, even when the compared
// fields happen to match.
template <class Record>
Record ReadBack(const Bytes& bytes, Record record) {
    NetDataReader reader(bytes);
    record.Deserialize(reader);
    EXPECT_EQ(reader.Left(), 0U);
    return record;
}

TEST(StageRecords, ThePlayersListKeepsItsFieldOrderOnTheWire) {
    PlayersData players(Engine::Edition::ZR2025);
    players.PlayerData = {Player("A1", 300), Player("B2", 900)};
    players.PlayerData[1]->GameData->eloRetrieved = true;
    players.PlayerData[1]->GameData->currentElo = 1210;
    const Bytes bytes = Written(players);
    // Kind, count, then the first player's kind, id length and id.
    ASSERT_GE(bytes.size(), 12U);
    // Integers are little-endian, so the count 2 is the bytes 2, 0, 0, 0. The first player's kind
    // is therefore at offset 5, its id length at 6 and its id at 10.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), (Bytes{2, 2, 0, 0, 0, 2, 2, 0, 0, 0, 'A', '1'}));

    const PlayersData read = ReadBack(bytes, PlayersData(Engine::Edition::ZR2025));
    ASSERT_EQ(read.PlayerData.size(), 2U);
    std::shared_ptr<PlayerData> found;
    ASSERT_TRUE(read.TryGetPlayerData("B2", found));
    EXPECT_EQ(found->Identity->displayName, "B2 name");
    EXPECT_EQ(found->GameData->currentElo, 1210);
    EXPECT_EQ(found->ToString(),
              "Id B2 Connected true Identity B2 name platform 11 GameData score 900 previousElo 0 "
              "currentElo 1210 firstRound false");
    // Lookup by id respects case, whereas merging does not.
    EXPECT_FALSE(read.TryGetPlayerData("b2", found));

    std::vector<std::shared_ptr<PlayerData>> ranked = read.PlayerData;
    std::sort(ranked.begin(), ranked.end(), PlayersData::ScoreComparison);
    // The comparison puts the higher score first: 900 ahead of 300, although B2 was second in the
    // list.
    EXPECT_EQ(ranked.front()->Id, "B2");
}

TEST(StageRecords, TheTwoThousandTwentyFourIdentityCarriesLanguageAndPreview) {
    PlayerIdentity identity(Engine::Edition::ZR2024);
    identity.displayName = "";
    identity.systemLanguage = 14;
    identity.avatarPreview = Bytes{9, 8, 7};
    identity.avatarPreviewLength = 3;
    identity.bot = true;
    const Bytes bytes = Written(identity);
    // kind, sku, empty name, platform, language, preview length, preview, date, bot.
    EXPECT_EQ(bytes.size(), 1U + 1 + 4 + 1 + 1 + 4 + 3 + 8 + 1);
    const PlayerIdentity read = ReadBack(bytes, PlayerIdentity(Engine::Edition::ZR2024));
    EXPECT_EQ(read.avatarPreview, identity.avatarPreview);
    EXPECT_TRUE(read.bot);
    EXPECT_EQ(read.displayName, "");

    const PlayerIdentity nameless(Engine::Edition::ZR2025);
    // The 2025 layout has no language and no preview, which leaves 16 bytes. A name that was never
    // set takes the same four bytes as an empty one.
    EXPECT_EQ(Written(nameless).size(), 1U + 1 + 4 + 1 + 8 + 1);
}

TEST(StageRecords, APlayerReadAsStandingKeepsAnEmptyIdentity) {
    PlayerData player = *Player("C3", 5);
    // With this kind the identity is left out of the message, so the reader keeps the unset name
    // it was constructed with, even though the sender had one.
    player.Kind = UpdatePlayersListKind::GameData;
    const PlayerData read = ReadBack(Written(player), PlayerData(Engine::Edition::ZR2025));
    EXPECT_FALSE(read.Identity->displayName.has_value());
    EXPECT_EQ(read.GameData->score, 5);
    // A kind outside the three reads nothing after the connection.
    player.Kind = static_cast<UpdatePlayersListKind>(7);
    // Kind, id length, the two id characters and the connected flag make 8 bytes, with neither
    // identity nor game data after them.
    EXPECT_EQ(Written(player).size(), 1U + 4 + 2 + 1);
}

TEST(StageRecords, MergingMatchesIdsIgnoringCaseAndAddsAndRemoves) {
    PlayersData known(Engine::Edition::ZR2025);
    known.PlayerData = {Player("Ab", 1), Player("Cd", 2)};
    // The list and the map point at the same player objects, so a change made through one shows in
    // the other. They must be kept in step whenever players are added or removed.
    known.dataById = {{"Ab", known.PlayerData[0]}, {"Cd", known.PlayerData[1]}};
    PlayersData update(Engine::Edition::ZR2025);
    auto standing = Player("aB", 40);
    standing->Kind = UpdatePlayersListKind::GameData;
    // The update is of the game data kind, so this name must not overwrite the known one when the
    // score is merged.
    standing->Identity->displayName = "ignored";
    update.PlayerData = {standing, Player("Ef", 3)};

    // With false, only players already known are updated: "aB" raises the score of "Ab" from 1 to
    // 40, while "Ef" is not added and "Cd" stays. The map keeps the original spelling of the key.
    known.Merge(update, false);
    ASSERT_EQ(known.PlayerData.size(), 2U);
    EXPECT_EQ(known.PlayerData[0]->GameData->score, 40);
    EXPECT_EQ(known.PlayerData[0]->Identity->displayName, "Ab name");
    EXPECT_EQ(known.dataById.count("Ab"), 1U);

    // With true, the update also decides who is present: "Cd" is missing from it and goes, and
    // "Ef" is added, in the list and in the map alike.
    known.Merge(update, true);
    ASSERT_EQ(known.PlayerData.size(), 2U);
    EXPECT_EQ(known.PlayerData[1]->Id, "Ef");
    EXPECT_EQ(known.dataById.count("Cd"), 0U);
    EXPECT_EQ(known.dataById.count("Ef"), 1U);
}

TEST(StageRecords, OtherRecordsReadBackWhatTheyWrite) {
    StageState state;
    state.State = StageStateEnum::Podium;
    state.stateStartTime = Engine::DateTime::FromUnixSeconds(1'700'000'000);
    state.nextSongId = "slow_tide";
    const StageState stateRead = ReadBack(Written(state), StageState());
    EXPECT_EQ(stateRead.State, StageStateEnum::Podium);
    EXPECT_EQ(stateRead.stateStartTime, state.stateStartTime);
    EXPECT_EQ(stateRead.currentSongId, "");
    EXPECT_EQ(stateRead.nextSongId, "slow_tide");

    EloUpdatedData elo{1000, 1032};
    const EloUpdatedData eloRead = ReadBack(Written(elo), EloUpdatedData());
    EXPECT_EQ(eloRead.CurrentElo, 1032);

    AvatarsData avatars;
    avatars.Avatars.resize(2);
    avatars.Avatars[0].playerId = "A1";
    avatars.Avatars[0].avatarData = Bytes{1, 2};
    const AvatarsData avatarsRead = ReadBack(Written(avatars), AvatarsData());
    EXPECT_EQ(avatarsRead.Avatars[0].avatarData, (Bytes{1, 2}));
    EXPECT_EQ(avatarsRead.Avatars[1].playerId, "");
    // An avatar without data comes back as unset, not as an empty byte list, so a missing look
    // remains distinguishable.
    EXPECT_FALSE(avatarsRead.Avatars[1].avatarData.has_value());

    PlayerTendenciesData tendencies;
    *tendencies.mostPlayedSongs = {"slow_tide", "paper_comets"};
    const PlayerTendenciesData tendenciesRead = ReadBack(Written(tendencies), PlayerTendenciesData());
    EXPECT_EQ(tendenciesRead.ToString(), "mostPlayedSongs: slow_tide - paper_comets");
    EXPECT_EQ(tendencies.Clone().mostPlayedSongs, tendencies.mostPlayedSongs);
}

/// Changes the message so that it is cut or lies about a count.
struct Hostile {
    const char* name;
    // Edits a fresh copy of the valid message, so the cases do not affect each other.
    std::function<void(Bytes&)> change;
};

TEST(StageRecords, CutAndHostileMessagesFailAndLeaveTheRecordAsItWas) {
    PlayersData sent(Engine::Edition::ZR2025);
    sent.PlayerData = {Player("A1", 300), Player("B2", 900)};
    const Bytes good = Written(sent);
    // Overwrites four bytes in little-endian order. The cast to unsigned comes first so that a
    // negative value shifts in zeros: -1 becomes four bytes of 0xff.
    const auto setInt = [](Bytes& bytes, std::size_t at, std::int32_t value) {
        for (int index = 0; index < 4; ++index) {
            bytes[at + static_cast<std::size_t>(index)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (index * 8));
        }
    };
    const std::vector<Hostile> cases = {
        {"cut in the last player", [](Bytes& bytes) { bytes.resize(bytes.size() - 3); }},
        {"cut in the count", [](Bytes& bytes) { bytes.resize(3); }},
        {"negative count", [&](Bytes& bytes) { setInt(bytes, 1, -1); }},
        {"count beyond the bytes", [&](Bytes& bytes) { setInt(bytes, 1, 0x7fffffff); }},
        {"name longer than the message", [&](Bytes& bytes) { setInt(bytes, 5, 1 << 30); }},
        {"the same id twice",
         [&](Bytes& bytes) {
             // Both players have one size: the second one's id follows its kind and id length.
             const std::size_t second = 5 + (good.size() - 5) / 2;
             bytes[second + 5] = 'A';
             bytes[second + 6] = '1';
         }},
    };
    for (const Hostile& hostile : cases) {
        Bytes bytes = good;
        hostile.change(bytes);
        PlayersData held(Engine::Edition::ZR2025);
        // The held player appears in none of the messages, so any partly applied read would show
        // as a changed list or map.
        held.PlayerData = {Player("Z9", 1)};
        held.dataById = {{"Z9", held.PlayerData[0]}};
        NetDataReader reader(bytes);
        EXPECT_THROW(held.Deserialize(reader), StageReadError) << hostile.name;
        ASSERT_EQ(held.PlayerData.size(), 1U) << hostile.name;
        EXPECT_EQ(held.PlayerData[0]->Id, "Z9") << hostile.name;
        EXPECT_EQ(held.dataById.size(), 1U) << hostile.name;
    }

    // A string count of 0 or less reads as the empty string.
    Bytes negativeName = Written(*Player("", 0));
    // The id length follows the kind byte. The id was written empty, so no characters follow the
    // altered length and the remaining fields still line up.
    setInt(negativeName, 1, -5);
    const PlayerData read = ReadBack(negativeName, PlayerData(Engine::Edition::ZR2025));
    EXPECT_EQ(read.Id, "");

    // A date of the year 10000 or later is refused as a cut message is, not with the date's own error.
    const StageState state;
    Bytes farDate = Written(state);
    // The start time follows the state's byte.
    std::fill(farDate.begin() + 1, farDate.begin() + 9, 0x7f);
    NetDataReader dateReader(farDate);
    StageState readState;
    EXPECT_THROW(readState.Deserialize(dateReader), StageReadError);

    PlayerTendenciesData tendencies;
    *tendencies.mostPlayedSongs = {"kept"};
    // Announces 16 songs and then ends, so the read must fail without clearing the list already
    // held.
    Bytes lying{0x10, 0, 0, 0};
    NetDataReader reader(lying);
    EXPECT_THROW(tendencies.Deserialize(reader), StageReadError);
    EXPECT_EQ(*tendencies.mostPlayedSongs, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace Quorvel::MultiplayerShared
