#include <gtest/gtest.h>

#include <algorithm>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/reflection/Json.h"
#include "engine/scene/FrameLoop.h"
#include "game/boards/HighScoreManager.h"
#include "game/enums/GameEnums.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/Mastery.h"
#include "game/masteries/RewardManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SavedDataUtils.h"
#include "game/save/SharedRecords.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using QBGame::EAppState;

constexpr const char* c_Song = "slow_tide";  // in the seeded save of both editions
constexpr const char* c_OnlineSong = "lanternbay";
constexpr const char* c_BlacklistedSong = "velvetsiren";  // kept out of showtime by the online list

/// The real app of the test's edition, signed in to the backend stand-in as the console's linked phone, while the
/// console writes the player's progress into the backend.
class OnlineProgress : public ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        // The strict 2024 import names the themes of the invented songs that its edition lacks.
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + QBGame::DeviceId());
        StartApp(GetParam(), "QvSplashScreen");
        // The app's scenes do not hold the avatar and profile managers yet, which end a changed save's load with the
        // save-loaded event; until they do, this plays their part.
        const Engine::Edition edition = GetParam();
        Quorvel::GameSaveManager::OnGameLoaded(edition).Subscribe(nullptr, [edition](auto) {
            const bool managed = edition == Engine::Edition::ZR2024
                                     ? Quorvel::ZR2024::ProfileManager::Instance() != nullptr
                                     : Quorvel::AvatarManagerBase::Instance() != nullptr;
            if (!managed) {
                Quorvel::SaveOutcome::Of(edition).OnSaveLoaded.Raise();
            }
        });
        ASSERT_TRUE(WaitUntilReal([this] { return QBGame::GameManagerApp::IsOnlineMode(GetParam()); }, 20.0));
    }

    bool Is2024() const { return GetParam() == Engine::Edition::ZR2024; }
    std::string EditionName() const { return Is2024() ? "2024" : "2025"; }

    Engine::Node Section(const std::string& key) const {
        return Engine::Json::Parse(standIns.Command("backend get " + EditionName() + " " + key));
    }
    void SetSection(const std::string& key, const Engine::Node& section) const {
        standIns.Command("backend set " + EditionName() + " " + key + " '" + Engine::Json::Write(section) + "'");
    }

    std::size_t SaveReads() const {
        const auto calls = standIns.Received("backend.call");
        return static_cast<std::size_t>(
            std::ranges::count_if(calls, [](const auto& call) { return call.at("operation") == "GetUserData"; }));
    }

    /// The level of the experience mastery (2025) or of the first seeded mastery (2024), as the app reads it.
    int MasteryLevel() const {
        if (Is2024()) {
            const auto mastery = Quorvel::ZR2024::MasteriesManager::Instance()->FindMastery(1);
            return mastery ? mastery->SavedData()->currentLevel : -100;
        }
        for (const auto& mastery : Quorvel::RewardManager::Instance()->Masteries->items) {
            if (mastery->ID() == 0) {
                return mastery->SavedData()->level;
            }
        }
        return -100;
    }

    int ClassicPlays() const {
        Quorvel::GameSong* song = Quorvel::GameSongDatabase::Instance(GetParam())->GetSongById(c_Song).Get();
        if (song == nullptr) {
            return -100;
        }
        if (Is2024()) {
            return Quorvel::SavedDataUtils::GetNumPlayedForSong(song->GetSavedData2024().get(),
                                                                Quorvel::GameModes::Classic);
        }
        return Quorvel::SavedDataUtils::GetNumPlayedForSong(song->GetSavedData().get(), Quorvel::GameModes::Classic);
    }

    /// The console raises the mastery to `level` and the song's Classic plays to `plays`, and numbers its write.
    void ConsoleWrites(int level, int plays) const {
        Engine::Node readable = Section("savesharedreadable");
        if (Is2024()) {
            for (Engine::Node& mastery : readable.Find("MasteriesSavedData")->Items()) {
                if (mastery["id"].AsInt() == 1) {
                    mastery.Set("currentLevel", level);
                }
            }
        } else {
            readable.Set("masteries_data",
                         Engine::Node::List({Engine::Node::Map({{"id", 0}, {"level", level}, {"progress", 10}})}));
        }
        SetSection("savesharedreadable", readable);

        const std::string songsKey = Is2024() ? "savesongs" : "savesongs3";
        Engine::Node songs = Section(songsKey);
        for (Engine::Node& song : songs.Find(Is2024() ? "SavedSongs" : "songs")->Items()) {
            if (song["id"].AsText() != c_Song) {
                continue;
            }
            // A song's modes stand at the places of their numbers.
            if (Is2024()) {
                song.Set("data", Engine::Node::List({Engine::Node::Map({{"mo", 0}}),
                                                     Engine::Node::Map({{"mo", 1}, {"l", plays}, {"p", plays}})}));
            } else {
                for (Engine::Node& mode : song.Find("d")->Items()) {
                    if (mode["mo"].AsInt() == 1) {
                        mode.Set("p", plays);
                    }
                }
            }
        }
        SetSection(songsKey, songs);
        standIns.Command("backend bump " + EditionName());
    }

    StandIns standIns;
};

TEST_P(OnlineProgress, TheConsolesProgressShowsWhenTheAppRegainsTheFocusWithoutARestart) {
    const int level = MasteryLevel();
    const int plays = ClassicPlays();
    ASSERT_GT(level, -100);
    ASSERT_GT(plays, -100);

    ConsoleWrites(level + 2, plays + 5);
    Step(10);
    EXPECT_EQ(MasteryLevel(), level) << "nothing is read before the focus returns";

    const std::size_t reads = SaveReads();
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    // Well within the reload interval, so the focus is what read the save.
    ASSERT_TRUE(WaitUntilReal([&] { return MasteryLevel() == level + 2; }, 10.0));
    EXPECT_EQ(ClassicPlays(), plays + 5);
    EXPECT_EQ(SaveReads(), reads + 1);
    EXPECT_TRUE(QBGame::GameManagerApp::IsOnlineMode(GetParam()));

    // The online song list came with the sign-in; a song kept out of showtime is not offered, since the phone's
    // login has no country.
    const Quorvel::GameSongDatabase* catalogue = Quorvel::GameSongDatabase::Instance(GetParam());
    ASSERT_TRUE(WaitUntilReal([&] { return catalogue->GetSongById(c_OnlineSong) != nullptr; }, 10.0));
    EXPECT_EQ(catalogue->GetSongById(c_BlacklistedSong), nullptr);
    EXPECT_NE(catalogue->GetSongById(c_Song), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, OnlineProgress,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025),
                         [](const auto& info) { return info.param == Engine::Edition::ZR2024 ? "In2024" : "In2025"; });

/// The 2025 high scores read the platform's sign-in status instead.
using OnlineProgress2024 = OnlineProgress;

TEST_P(OnlineProgress2024, TheHighScoresWaitForAnUnrestrictedPlatformUser) {
    const auto highScoreCalls = [this] {
        const auto calls = standIns.Received("backend.function");
        return std::ranges::count_if(calls, [](const auto& call) { return call.at("name") == "GetHighscores"; });
    };
    const Engine::Ref<Quorvel::HighScoreManager> highScores = Quorvel::HighScoreManager::Instance(GetParam());
    ASSERT_TRUE(highScores);
    auto* user = ZR2024::QBGame::ServicesManager::Instance().User();
    ASSERT_NE(user, nullptr);

    user->SetSignInStatus(ZR2024::QBGame::UserProfile::SignedIn | ZR2024::QBGame::UserProfile::AgeRestricted);
    const auto before = highScoreCalls();
    highScores->RetrieveHighScore();
    Step(30);
    EXPECT_FALSE(WaitUntilReal([&] { return highScoreCalls() > before; }, 1.0));

    user->SetSignInStatus(ZR2024::QBGame::UserProfile::SignedIn);
    highScores->RetrieveHighScore();
    EXPECT_TRUE(WaitUntilReal([&] { return highScores->Retrieved(); }, 10.0));
    EXPECT_GT(highScoreCalls(), before);
}

INSTANTIATE_TEST_SUITE_P(Only, OnlineProgress2024, testing::Values(Engine::Edition::ZR2024));

}  // namespace
}  // namespace Testing
