#include <gtest/gtest.h>

#include <string>

#include "engine/core/device/Device.h"
#include "engine/core/object/Edition.h"
#include "game/stage/client/Multiplayer.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"
#include "tools/gallery/app/stage/StageRoundDemo.h"

namespace Quorvel {
namespace {

using MultiplayerShared::StageStateEnum;

/// The gallery's stage round, signed in over real sockets to the stand-ins as the phone that the console linked. It
/// plays as the 2025 phone in the gallery's either edition.
class StageRoundSceneTest : public Testing::EngineFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    Engine::Ref<Gallery::StageRoundDemo> OpenOnStage() {
        standIns.Command("backend link " + Engine::Device::UniqueIdentifier());
        Engine::SetActiveEdition(GetParam());
        OpenGalleryScene("stage/Round");
        const Engine::Ref<Gallery::StageRoundDemo> demo = Find("Round")->GetComponent<Gallery::StageRoundDemo>();
        // The server lists the phone at once, in its lobby, and starts the round on command.
        EXPECT_TRUE(WaitUntilReal(
            [this] { return Label("Status/Label") == "In the stage's lobby: waiting for the next song"; }, 20.0));
        return demo;
    }

    Testing::StandIns standIns;
};

TEST_P(StageRoundSceneTest, ARoundFromTheMatchmakingToThePodiumAndTheEloChange) {
    const Engine::Ref<Gallery::StageRoundDemo> demo = OpenOnStage();
    ASSERT_TRUE(demo && demo->Client());
    const Multiplayer& client = *demo->Client();
    EXPECT_EQ(standIns.WaitFor("stage.identity", 1, [this] { Step(); })[0].at("name"), "");

    standIns.Command("stage state Ingame 30");
    EXPECT_EQ(standIns.WaitFor("stage.score", 1, [this] { Step(); })[0].at("score"), "3500");
    ASSERT_TRUE(WaitUntilReal([this] { return Label("Card/State/Value") == "Singing"; }, 10.0));
    EXPECT_EQ(Label("Status/Label"), "On the stage");
    EXPECT_EQ(Label("Players/Row0").substr(0, 6), "1. You");

    standIns.Command("stage state Podium 10");
    ASSERT_TRUE(WaitUntilReal([&demo] { return demo->PodiumAvatars() == 3; }, 10.0));
    EXPECT_EQ(client.GetStageState()->State, StageStateEnum::Podium);
    // The bots sang 4200 and 3100 around the phone's 3500.
    EXPECT_EQ(Label("PodiumCard/Names/First"), "Bot 7");
    EXPECT_EQ(Label("PodiumCard/Names/Second"), "You");
    EXPECT_EQ(Label("PodiumCard/Names/Third"), "Bot 12");

    standIns.Command("stage elo 1000 1032");
    EXPECT_TRUE(WaitUntilReal([this] { return Label("Card/Elo") == "Elo 1032"; }, 10.0));

    // Back in the lobby the podium steps down and the hint shows alone.
    standIns.Command("stage state None 600");
    ASSERT_TRUE(WaitUntilReal(
        [this] { return Label("Status/Label") == "In the stage's lobby: waiting for the next song"; }, 10.0));
    EXPECT_EQ(demo->PodiumAvatars(), 0);
    EXPECT_EQ(Label("PodiumCard/Names/First"), "");

    const std::string ticket = PlayfabInstance::Instance(Engine::Edition::ZR2025)->CurrentLoginResult()->SessionTicket;
    EXPECT_FALSE(Logged(ticket)) << "the ticket is a secret";
}

TEST_P(StageRoundSceneTest, APodiumThatRunsOutDropsTheLinkAndTheSceneJoinsTheStageAgain) {
    ExpectError("Stuck on the stage Podium");
    ExpectError("There is no server disconnection pop-up");
    const Engine::Ref<Gallery::StageRoundDemo> demo = OpenOnStage();
    ASSERT_TRUE(demo);
    standIns.WaitFor("stage.identity", 1, [this] { Step(); });

    standIns.Command("stage state Ingame 30");
    standIns.WaitFor("stage.score", 1, [this] { Step(); });
    ASSERT_TRUE(WaitUntilReal([this] { return Label("Players/Row0") == "1. You  3500"; }, 10.0));

    // No state follows the podium: its watch ends the link once the podium's time has long passed.
    standIns.Command("stage state Podium 1");
    ASSERT_TRUE(WaitUntilReal(
        [this] { return Label("Status/Label") == "Off the stage: the link to the stage dropped"; }, 60.0));
    // The scene asks the matchmaking once more and the server, left by its last phone, lists it in its lobby again.
    EXPECT_EQ(standIns.WaitFor("stage.identity", 2, [this] { Step(); }).size(), 2u);
    EXPECT_TRUE(WaitUntilReal(
        [this] { return Label("Status/Label") == "In the stage's lobby: waiting for the next song"; }, 20.0));
    // The new lobby's roster, in which nobody has sung yet, not the last round's scores.
    const auto unsung = [this](const std::string& row) {
        const std::string label = Label(row);
        return label.size() > 3 && label.ends_with("  0");
    };
    EXPECT_TRUE(WaitUntilReal([&] { return unsung("Players/Row0") && unsung("Players/Row2"); }, 10.0))
        << Label("Players/Row0") << " / " << Label("Players/Row1") << " / " << Label("Players/Row2");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, StageRoundSceneTest,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

}  // namespace
}  // namespace Quorvel
