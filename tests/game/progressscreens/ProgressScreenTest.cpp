#include <gmock/gmock.h>

#include "app/services/ServicesManager.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/Edition.h"
#include "engine/input/KeyCode.h"
#include "game/progressscreens/MasteriesRecapScreen.h"
#include "game/progressscreens/PlayerProgress.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

using Tab = PlayerProgressState;

/// The gallery's progress screen, signed in over real sockets to the stand-ins' backend as the phone that the
/// console linked.
class ProgressScreenTest : public Testing::EngineFixture {
protected:
    Engine::Ref<PlayerProgress> OpenSignedIn() {
        standIns.Command("backend link " + Engine::Device::UniqueIdentifier());
        Engine::SetActiveEdition(Engine::Edition::ZR2025);
        OpenGalleryScene("progress/Progress");
        Engine::Ref<PlayerProgress> screen;
        const bool started = WaitUntilReal([&] {
            Step();
            screen = IsShown("Progress/Screen") ? Find("Progress/Screen")->GetComponent<PlayerProgress>() : nullptr;
            return screen && screen->IsStarted() && Label("Status/Label") == "Signed in with the player's data";
        });
        EXPECT_TRUE(started);
        return screen;
    }

    bool TabIsOn(const Engine::Ref<PlayerProgress>& screen, Tab tab) const {
        return screen->animators[static_cast<std::size_t>(tab)]->GetBool("IsOn");
    }

    /// Presses the key and lets the pages' fades run.
    void Turn(Engine::KeyCode key, double seconds = 0.6) {
        PressKey(key);
        Wait(seconds);
    }

    /// The 2024 leaderboard holds the tab bar until its top rows, asked over the sockets, have loaded.
    void WaitForTheLeaderboard() {
        ASSERT_TRUE(WaitUntilReal([&] {
            Step();
            return !IsShown("Pages/Leaderboard/Panes/Loading");
        }));
        Wait(0.5);
    }

    Testing::StandIns standIns;
};

TEST_F(ProgressScreenTest, TheTabsTurnInARingAndTheStagesShowThePlayersSave) {
    const Engine::Ref<PlayerProgress> screen = OpenSignedIn();
    ASSERT_TRUE(screen);
    Wait(0.5);
    EXPECT_EQ(screen->CurrentPageState, Tab::PlayerRecapScreen);
    EXPECT_TRUE(TabIsOn(screen, Tab::PlayerRecapScreen));

    const std::vector<std::pair<Engine::KeyCode, Tab>> presses = {
        {Engine::KeyCode::R, Tab::MasteriesRecapScreen}, {Engine::KeyCode::R, Tab::LeaderboardRecapScreen},
        {Engine::KeyCode::R, Tab::PlayerRecapScreen},    {Engine::KeyCode::L, Tab::LeaderboardRecapScreen},
        {Engine::KeyCode::L, Tab::MasteriesRecapScreen},
    };
    for (const auto& [key, tab] : presses) {
        // The leaderboard holds the keys until its first board has faded in and its loading window has closed.
        Turn(key, tab == Tab::LeaderboardRecapScreen ? 2.0 : 0.6);
        EXPECT_EQ(screen->CurrentPageState, tab);
        for (const Tab other : {Tab::PlayerRecapScreen, Tab::MasteriesRecapScreen, Tab::LeaderboardRecapScreen}) {
            EXPECT_EQ(TabIsOn(screen, other), other == tab) << static_cast<int>(other);
        }
    }

    // The backend's seeded player: rank from the stage boards, podiums and victories from the shared save.
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return Label("Stages/Columns/Main/Rank/Value") != "-" && Label("Stages/Columns/Local/Rank/Value") != "-";
    }));
    EXPECT_EQ(Label("Stages/Columns/Local/Podiums/Value"), "9");
    EXPECT_EQ(Label("Stages/Columns/Local/Victories/Value"), "4");
    EXPECT_EQ(Label("Stages/Columns/Main/Podiums/Value"), "17");
    EXPECT_EQ(Label("Stages/Columns/Main/Victories/Value"), "6");
    EXPECT_FALSE(IsShown("Stages/NotConnected"));

    // Nothing in the app reports a lost connection; the test does, and the stage block is covered at once.
    QBGame::ServicesManager& services = QBGame::ServicesManager::Instance();
    services.SetConnectionState(QBGame::ServicesManager::ConnectionStates::Disconnected);
    services.OnConnectionStateEventBase(QBGame::ServicesManager::ConnectionStates::Disconnected);
    Step();
    EXPECT_TRUE(IsShown("Stages/NotConnected"));
}

TEST_F(ProgressScreenTest, The2024TabsTurnInARingAndTheMasteriesShowThePlayersStages) {
    standIns.Command("backend link " + Engine::Device::UniqueIdentifier());
    Engine::SetActiveEdition(Engine::Edition::ZR2024);
    OpenGalleryScene("progress/Progress");
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return IsShown("Progress/Screen") && Label("Status/Label") == "Signed in with the player's data";
    }));
    Wait(0.5);
    EXPECT_TRUE(IsShown("Pages/Recap"));
    Turn(Engine::KeyCode::R);
    EXPECT_TRUE(IsShown("Pages/Masteries"));
    EXPECT_FALSE(IsShown("Pages/Recap"));
    Turn(Engine::KeyCode::R);
    EXPECT_TRUE(IsShown("Pages/Season"));
    Turn(Engine::KeyCode::R);
    EXPECT_TRUE(IsShown("Pages/Leaderboard"));
    WaitForTheLeaderboard();
    Turn(Engine::KeyCode::R);
    EXPECT_TRUE(IsShown("Pages/Recap")) << "past the last tab comes the first";
    Turn(Engine::KeyCode::L);
    WaitForTheLeaderboard();
    Turn(Engine::KeyCode::L);
    Turn(Engine::KeyCode::L);
    ASSERT_TRUE(IsShown("Pages/Masteries"));
    // Each stage column has its own leaderboard request, answered in any order.
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return Label("Stages/Columns/Local/Rank/Value") != "-" && Label("Stages/Columns/Main/Rank/Value") != "-";
    }));
    EXPECT_EQ(Label("Stages/Columns/Local/Podiums/Value"), "5");
    EXPECT_EQ(Label("Stages/Columns/Main/Podiums/Value"), "11");
}

}  // namespace
}  // namespace Quorvel
