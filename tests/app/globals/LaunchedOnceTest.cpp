/*
 * Checks that GameGlobals::IsLaunchedOnce turns true through a launch count in the saved data of a
 * catalogue song. The test starts without a catalogue, then registers a database for the 2025
 * edition, imports two songs into it and writes their saved data step by step.
 */
#include <gtest/gtest.h>

#include "app/globals/GameGlobals.h"
#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSongDatabase.h"
#include "game/songs/SingableImporter.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class LaunchedOnceTest : public Testing::EngineFixture {};

TEST_F(LaunchedOnceTest, OneLaunchInTheSaveOfAnyCatalogueSongCounts) {
    EXPECT_FALSE(QBGame::GameGlobals::IsLaunchedOnce()) << "no catalogue yet";

    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const Engine::Ref<GameSongDatabase> database = Engine::DataAsset::CreateInstance<GameSongDatabase>();
    // The catalogue is found through this registered instance, so the songs imported below go into
    // the same database.
    GameSongDatabase::SetInstance(Engine::Edition::ZR2025, database.Get());
    MultiplayerShared::SKUConfig list;
    for (const char* id : {"neon_harbour", "slow_tide"}) {
        auto entry = std::make_shared<MultiplayerShared::Song>();
        entry->id = id;
        entry->difficulty = "Easy";
        entry->genre = "Rock";
        entry->gender = "Both";
        list.songs.push_back(entry);
    }
    SingableImporter::ReadSongs(list, database->Songs(), false, false, Engine::Edition::ZR2025);

    // Plays counted without a launch, as a console may record them, are no launch.
    GameSongSavedData::Create("slow_tide")->SongDataByMode(GameModes::Classic)->numPlayed = 3;
    EXPECT_FALSE(QBGame::GameGlobals::IsLaunchedOnce());
    // The launch belongs to another song and another mode than the plays above, so neither needs
    // to match.
    GameSongSavedData::Create("neon_harbour")->SongDataByMode(GameModes::Feat)->numLaunched = 1;
    EXPECT_TRUE(QBGame::GameGlobals::IsLaunchedOnce());
}

}  // namespace
}  // namespace Quorvel
