#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "app/services/ServicesManager.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/Edition.h"
#include "engine/core/time/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "game/boards/HighScoreManager.h"
#include "game/boards/LeaderboardManager.h"
#include "game/boardscreens/HighScoreRows.h"
#include "game/boardscreens/LeaderboardRecapScreen.h"
#include "game/boardscreens/PlayerProgressLeaderboardEntry.h"
#include "game/boardscreens/zr2024/LeaderboardScreen.h"
#include "game/boardscreens/zr2024/LeaderboardZRFest.h"
#include "game/boardscreens/zr2024/PlayerProgressLeaderboardEntry.h"
#include "game/progressscreens/PlayerProgress.h"
#include "game/songs/GameSongDatabase.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/shell/PictureSummary.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/ObjectQuery.h"

namespace Quorvel {
namespace {

constexpr const char* c_NoEntry = "No entry yet";

/// The gallery's leaderboard screens of both editions, signed in over real sockets to the stand-ins' backend as the
/// phone that the console linked; the backend's boards hold more than 15 players, the linked one fourth.
class LeaderboardScreensTest : public Testing::EngineFixture {
protected:
    void SignIn(Engine::Edition edition, const std::string& scene) {
        standIns.Command("backend link " + Engine::Device::UniqueIdentifier());
        Engine::SetActiveEdition(edition);
        OpenGalleryScene(scene);
        ASSERT_TRUE(WaitUntilReal([&] {
            Step();
            return Label("Status/Label") == "Signed in with the player's data";
        }));
        Wait(0.5);
    }

    /// Steps until the row shows a name, the answers coming over the sockets.
    bool Filled(const std::string& row) {
        const std::string name = row + "/Name";
        return WaitUntilReal([&] {
            Step();
            if (Testing::QueryObjects(name).empty()) {
                return false;
            }
            // The last rows lie below the fold of their list, where a finger scrolls them into view.
            Reveal(name);
            return IsShown(name) && !Label(name).empty() && Label(name) != c_NoEntry;
        });
    }

    /// The identities of other players that the app asked the backend for, counted as it sends them: a request
    /// can wait for a free connection before the backend sees it.
    int IdentityRequests() const { return CountLogged("[PlayfabInstance] GetPlayerIdentity..."); }

    /// The rows that the 2025 high-score board shows: one for each song of the catalogue that has a season score.
    static std::size_t HighScorePicks() {
        const Engine::Ref<HighScoreManager> scores = HighScoreManager::Instance(Engine::Edition::ZR2025);
        const HighScoreManager::Songs* songs = nullptr;
        const GameSongDatabase* database = GameSongDatabase::Instance(Engine::Edition::ZR2025);
        if (!scores || !scores->TryGetSeasonHighScores(QBGame::GameModes::Classic, songs) || songs == nullptr ||
            database == nullptr) {
            return 0;
        }
        return HighScoreRows::Choose(*songs, *database, std::numeric_limits<int>::max()).size();
    }

    /// True once the answer about every other player on the top list has arrived: the rows ask for them all at
    /// once, and a loaded machine sends such requests over several connections, one after the other.
    static bool TopPlayersKnown(const Engine::Ref<LeaderboardRecapScreen>& screen) {
        const PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2025);
        if (facade == nullptr) {
            return false;
        }
        const std::string own = facade->PlayfabID();
        return std::ranges::all_of(screen->leaderboardEntries, [&](const auto& row) {
            const bool asks = row && row->avatar3d && !row->PlayerId().empty() && row->PlayerId() != own;
            return !asks || facade->PlayersIdentities().contains(row->PlayerId());
        });
    }

    /// The top lists of the statistic asked for, as the web server received them: before any hold.
    std::size_t TopListCalls(const std::string& statistic) const {
        const auto calls = standIns.Received("web");
        return static_cast<std::size_t>(std::ranges::count_if(calls, [&](const auto& call) {
            return call.at("path").ends_with("/GetLeaderboard") && call.at("body").find(statistic) != std::string::npos;
        }));
    }

    /// Calls of the cloud function whose parameter holds the text.
    std::size_t FunctionCalls(const std::string& name, const std::string& text = "") const {
        const auto calls = standIns.Received("backend.function");
        return static_cast<std::size_t>(std::ranges::count_if(calls, [&](const auto& call) {
            return call.at("name") == name && call.at("parameter").find(text) != std::string::npos;
        }));
    }

    /// True when no text on the screen holds the phone's device identity, its backend login.
    bool DeviceIdentityShowsNowhere() {
        const std::string identity = Engine::Device::UniqueIdentifier();
        const std::vector<std::string> labels = Labels();
        return std::ranges::none_of(
            labels, [&identity](const std::string& label) { return label.find(identity) != std::string::npos; });
    }

    void Press(Engine::KeyCode key, double seconds = 0.6) {
        PressKey(key);
        Wait(seconds);
    }

    /// Presses the key once the board's loading mask has completed: the 2024 boards drop the keys until then, and
    /// a loaded machine may take longer than any fixed wait for the last answer.
    template <typename Board>
    void PressWhenLoaded(const Engine::Ref<Board>& board, Engine::KeyCode key) {
        ASSERT_TRUE(WaitUntilReal([&] {
            Step();
            return board->loadingAnimator && board->loadingAnimator->GetBool("IsLoadingComplete");
        }));
        Press(key);
    }

    /// Turns the 2025 stage tabs and waits until the new board has loaded and its loading window has closed: rows
    /// that report late open it again, and it drops the keys meanwhile.
    void Switch(const Engine::Ref<LeaderboardRecapScreen>& screen, Engine::KeyCode key, int index) {
        ASSERT_TRUE(WaitUntilReal([&] {
            Step();
            return !screen->isLoadingStarted;
        }));
        Press(key);
        ASSERT_EQ(screen->statisticIndex, index);
        if (index != 0) {
            ASSERT_TRUE(Filled("Top3"));
        }
        ASSERT_TRUE(WaitUntilReal([&] {
            Step();
            return !screen->isLoadingStarted;
        }));
    }

    Testing::StandIns standIns;
};

TEST_F(LeaderboardScreensTest, The2025BoardsShowTheTopAndAroundThePlayerAndFetchEachIdentityOnce) {
    SignIn(Engine::Edition::ZR2025, "progress/Progress");
    // The high scores that the sign-in asked for, before the board that lists them opens: a board opened earlier
    // lists none until it is shown again, and its holders' identities would not be asked for below.
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return HighScorePicks() > 0;
    }));
    Press(Engine::KeyCode::L, 2.0);
    const auto screen = Find("Pages/Leaderboard")->GetComponent<LeaderboardRecapScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->statisticIndex, 0);
    Press(Engine::KeyCode::DownArrow);
    Switch(screen, Engine::KeyCode::T, 1);
    ASSERT_TRUE(Filled("Top15"));
    ASSERT_TRUE(Filled("Around11"));

    // The player's own row is lit in the list around it, and only there.
    int lit = 0;
    for (const auto& row : screen->leaderboardPlayerEntries) {
        lit += row->playerOverlay->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(lit, 1);
    for (const auto& row : screen->leaderboardEntries) {
        EXPECT_FALSE(row->playerOverlay->ActiveSelf());
        EXPECT_TRUE(row->leagueIconParent->ActiveSelf()) << "every ranked row has its badge";
    }
    // The podium rows show their player's look once the identity has arrived; the other top rows have no avatar,
    // but a top row below them shows its player's title too.
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return std::ranges::all_of(std::span(screen->leaderboardEntries).first(3),
                                   [](const auto& row) { return row->avatarCanvasGroup->Alpha() == 1.0f; });
    }));
    EXPECT_FALSE(screen->leaderboardEntries[3]->avatarCanvasGroup);
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return !Label("Top1/Who/Title").empty() && !Label("Top5/Who/Title").empty();
    }));
    EXPECT_TRUE(DeviceIdentityShowsNowhere());

    // Away and back: the board and the podium's identities come from the caches. The high scores that the first
    // board showed ask for their holders one after the other, still on after the board was left: they finish first.
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return screen->highScoreEntries.size() == HighScorePicks() && TopPlayersKnown(screen);
    }));
    const int identities = IdentityRequests();
    Switch(screen, Engine::KeyCode::M, 0);
    Switch(screen, Engine::KeyCode::T, 1);
    EXPECT_EQ(IdentityRequests(), identities);

    // A failed request for a board not asked for yet empties the rows around the player and says so.
    ExpectError("[LeaderboardScreen] GetLeaderboard Error : ");
    AllowErrors("Error getting leaderboard");
    AllowErrors("HandleCommonError");
    standIns.Command("fail GetLeaderboardAroundPlayer 500 always");
    Switch(screen, Engine::KeyCode::T, 2);
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return Label("Around1/Name") == c_NoEntry && Label("Around11/Name") == c_NoEntry;
    }));
    standIns.Command("heal");
}

TEST_F(LeaderboardScreensTest, The2025PodiumRowsShowTheirPlayersBodies) {
    SignIn(Engine::Edition::ZR2025, "progress/Progress");
    Press(Engine::KeyCode::L, 2.0);
    const auto screen = Find("Pages/Leaderboard")->GetComponent<LeaderboardRecapScreen>();
    ASSERT_TRUE(screen);
    Press(Engine::KeyCode::DownArrow);
    Switch(screen, Engine::KeyCode::T, 1);

    // A body is a shaded figure of many colours; the grey circle that stands in for a missing one has a single
    // colour, and a camera that draws nothing leaves the picture clear.
    const std::vector<std::string> pictures = {"gallery/progress/layouts/ZR2025/Podium1",
                                               "gallery/progress/layouts/ZR2025/Podium2",
                                               "gallery/progress/layouts/ZR2025/Podium3"};
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return std::ranges::all_of(std::span(screen->leaderboardEntries).first(3),
                                   [](const auto& row) { return row->avatarCanvasGroup->Alpha() == 1.0f; });
    }));
    // Each read draws a whole frame, so the bodies get a few seconds to appear rather than the usual wait.
    std::vector<Testing::PictureSummary> drawn(pictures.size());
    const bool allDrawn = WaitUntilReal(
        [&] {
            Step();
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                drawn[i] = Testing::PictureSummary::Of(pictures[i]);
            }
            return std::ranges::all_of(
                drawn, [](const auto& picture) { return picture.DrawnShare() > 0.15 && picture.colours > 40; });
        },
        5.0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_GT(drawn[i].DrawnShare(), 0.15) << pictures[i];
        EXPECT_GT(drawn[i].colours, 40u) << pictures[i];
    }
    EXPECT_TRUE(allDrawn);
}

TEST_F(LeaderboardScreensTest, A2025ConnectionLostGivesThePopUpAndTheFirstTab) {
    SignIn(Engine::Edition::ZR2025, "progress/Progress");
    Press(Engine::KeyCode::L, 2.0);
    const auto progress = Find("Progress/Screen")->GetComponent<PlayerProgress>();
    ASSERT_EQ(progress->CurrentPageState, PlayerProgressState::LeaderboardRecapScreen);
    EXPECT_FLOAT_EQ(Find("Error")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);

    // Nothing in the app reports a lost connection; the test does.
    QBGame::ServicesManager& services = QBGame::ServicesManager::Instance();
    services.SetConnectionState(QBGame::ServicesManager::ConnectionStates::Disconnected);
    services.OnConnectionStateEventBase(QBGame::ServicesManager::ConnectionStates::Disconnected);
    Wait(1.0);
    EXPECT_FLOAT_EQ(Find("Error")->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(Label("Error/Title"), "Rankings unavailable");
    // The pop-up pauses the screen below it; closing it leads to the first tab.
    Tap("Error/Ok");
    Wait(1.0);
    EXPECT_EQ(progress->CurrentPageState, PlayerProgressState::PlayerRecapScreen);
}

TEST_F(LeaderboardScreensTest, The2025HighScoresAreAskedForInFourModesOnceTheMinimumTimeHasPassed) {
    // The manager asks again only once the configured time has passed since the process began.
    Engine::Time::Advance(301.0);
    SignIn(Engine::Edition::ZR2025, "progress/Progress");
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return FunctionCalls("GetHighscores") >= 4U;
    }));
    static_cast<void>(WaitUntilReal([] { return false; }, 0.5));
    EXPECT_EQ(FunctionCalls("GetHighscores"), 4U);
    for (const char* mode : {"\"Cs\"", "\"Cw\"", "\"Fs\"", "\"Fw\""}) {
        EXPECT_EQ(FunctionCalls("GetHighscores", mode), 1U) << mode;
    }
    Press(Engine::KeyCode::L, 2.0);
    const auto screen = Find("Pages/Leaderboard")->GetComponent<LeaderboardRecapScreen>();
    // The rows come one by one, each after its holder's identity: the list is whole once it stops growing.
    std::size_t rows = 0;
    int still = 0;
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        still = screen->highScoreEntries.size() == rows ? still + 1 : 0;
        rows = screen->highScoreEntries.size();
        return rows > 0 && still > 120;
    }));
    int previous = std::numeric_limits<int>::max();
    for (const auto& row : screen->highScoreEntries) {
        const int score = std::stoi(row->scoreText->GetText());
        EXPECT_LE(score, previous) << "most points first";
        previous = score;
        EXPECT_FALSE(row->songText->GetText().empty());
    }
}

TEST_F(LeaderboardScreensTest, The2024TabHasTenBoardsAndItsMaskLiftsAlsoWhenARequestFails) {
    SignIn(Engine::Edition::ZR2024, "progress/Progress");
    const auto screen = Find("Progress/Screen")->GetComponentInChildren<ZR2024::LeaderboardScreen>(true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->leaderboardStats.size(), 10U);
    EXPECT_EQ(screen->selectors.size(), 10U);
    // Flags that an earlier run left must not end the next checks before their answers.
    screen->ready_status = 2;
    screen->ready_serverconfig = 2;
    screen->ready_playfab = 2;
    Press(Engine::KeyCode::L);
    ASSERT_TRUE(IsShown("Pages/Leaderboard"));
    ASSERT_TRUE(Filled("Top15"));
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return !IsShown("Pages/Leaderboard/Panes/Loading");
    }));
    EXPECT_FALSE(IsShown("LeaderboardError"));
    EXPECT_EQ(Label("Board/Name"), "Main stage");
    EXPECT_EQ(screen->ready_status, 1);
    // The player's own stage row shows no name: the phone's user name is its login identity.
    ASSERT_TRUE(Filled("Around11"));
    int own = 0;
    for (const auto& row : screen->leaderboardEntries) {
        own += row->nameText->GetText().empty() ? 1 : 0;
    }
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(DeviceIdentityShowsNowhere());

    // Onto the boards, and to the next one, whose top list fails: the mask lifts all the same.
    Press(Engine::KeyCode::DownArrow);
    // Only the top list's request names a start position.
    ExpectError("HandleCommonError /Client/GetLeaderboard:");
    AllowErrors("Error getting leaderboard");
    standIns.Command("fail StartPosition 500 always");
    Press(Engine::KeyCode::T);
    EXPECT_EQ(screen->statisticIndex, 2);
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return Logged("HandleCommonError /Client/GetLeaderboard:");
    }));
    Step();
    EXPECT_FALSE(IsShown("Pages/Leaderboard/Panes/Loading"));
    EXPECT_GE(screen->GetLoadingCounter(), screen->LoadingTarget());
    standIns.Command("heal");

    // Back past the main stage to the high scores, which carry their own name rather than the last stage's.
    PressWhenLoaded(screen, Engine::KeyCode::M);
    ASSERT_EQ(screen->statisticIndex, 1);
    PressWhenLoaded(screen, Engine::KeyCode::M);
    ASSERT_EQ(screen->statisticIndex, 0);
    EXPECT_EQ(Label("Board/Name"), "Season high scores");
}

TEST_F(LeaderboardScreensTest, TheFestivalBoardMovesBetweenItsTwoStagesWithoutWrapping) {
    SignIn(Engine::Edition::ZR2024, "progress/Season");
    const auto board = Find("Panel")->GetComponentInChildren<ZR2024::LeaderboardZRFest>(true);
    ASSERT_TRUE(board);
    // A failure that an earlier run left must not end the next checks before their answer.
    board->ready_status = 2;
    Press(Engine::KeyCode::R);
    ASSERT_TRUE(IsShown("Pages/Rankings"));
    ASSERT_TRUE(Filled("Top15"));
    ASSERT_TRUE(Filled("Around11"));
    Wait(0.5);
    EXPECT_EQ(board->statisticIndex, 1);
    EXPECT_TRUE(IsShown("Stage/LocalHint"));
    EXPECT_TRUE(DeviceIdentityShowsNowhere());

    Press(Engine::KeyCode::DownArrow);
    // The outline fades in as the selection reaches the stage.
    EXPECT_TRUE(WaitUntil([] { return IsShown("Stage/Outline"); }, 1.0)) << WhyHidden("Stage/Outline");
    // The local stage's top list fails: the rows keep what they showed and the mask completes all the same, so
    // that the panel takes keys again.
    ExpectError("HandleCommonError /Client/GetLeaderboard:");
    AllowErrors("Error getting leaderboard");
    standIns.Command("fail StartPosition 500 always");
    Press(Engine::KeyCode::M);
    EXPECT_EQ(board->statisticIndex, 0);
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return Logged("HandleCommonError /Client/GetLeaderboard:");
    }));
    Step();
    EXPECT_TRUE(board->loadingAnimator->GetBool("IsLoadingComplete"));
    EXPECT_GE(board->GetLoadingCounter(), 15);
    EXPECT_FALSE(IsShown("FestivalError"));
    PressWhenLoaded(board, Engine::KeyCode::M);
    EXPECT_EQ(board->statisticIndex, 0) << "no wrap-around";
    standIns.Command("heal");
    PressWhenLoaded(board, Engine::KeyCode::T);
    EXPECT_EQ(board->statisticIndex, 1) << "the keys work again";
}

TEST_F(LeaderboardScreensTest, TheFestivalTabKeepsLeftForTheStagesAndStaysReadableAndReachable) {
    SignIn(Engine::Edition::ZR2024, "progress/Season");
    const auto board = Find("Panel")->GetComponentInChildren<ZR2024::LeaderboardZRFest>(true);
    ASSERT_TRUE(board);
    Press(Engine::KeyCode::R);
    ASSERT_TRUE(Filled("Top15"));
    Wait(0.5);
    Press(Engine::KeyCode::DownArrow);
    ASSERT_TRUE(WaitUntil([] { return IsShown("Stage/Outline"); }, 1.0)) << WhyHidden("Stage/Outline");
    // The chosen tab's label keeps its colour while the focus is on the stages.
    const Engine::Color tint = Find("TabBar/Rankings/Label")->GetComponent<Engine::Graphic>()->Tint();
    EXPECT_EQ(tint, Engine::Color::White());

    // Left is the stage's, as its hint says. The local stage's answers are held back until the tab is left: the
    // board drops them when they come, and its tab takes a tap again.
    EXPECT_EQ(Label("Stage/LocalHint"), "Left: local stage");
    const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(Engine::Edition::ZR2024);
    const std::string local = boards->GetLeaderboardStatisticName(board->leaderboardStats[0]);
    const std::size_t asked = TopListCalls(local);
    standIns.Command("hold GetLeaderboard");
    Press(Engine::KeyCode::LeftArrow);
    EXPECT_EQ(board->statisticIndex, 0);
    EXPECT_TRUE(IsShown("Pages/Rankings"));
    EXPECT_TRUE(IsShown("Stage/Outline"));
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return TopListCalls(local) > asked;
    })) << "the local stage's list is asked for before the tab is left";
    Tap("TabBar/Season");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Pages/Season"); }, 1.0));
    ASSERT_FALSE(board->IsActiveAndEnabled());
    standIns.Command("release GetLeaderboard");
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return boards->HasFreshLeaderboard(local, 0, board->LeaderboardLimit);
    })) << "the answer comes after the tab was left";
    Step();
    ASSERT_TRUE(IsShown("Pages/Season"));
    standIns.Command("heal");
    Tap("TabBar/Rankings");
    EXPECT_TRUE(IsShown("Pages/Rankings"));
    EXPECT_FALSE(IsShown("Stage/Outline"));
    EXPECT_TRUE(WaitUntilReal([&] {
        Step();
        return IsShown("Stage/MainHint");
    }));
}

}  // namespace
}  // namespace Quorvel
