/*
 * Drives the gallery's Application scene through simulated taps, holds and drags, then reads the
 * outcome from on-screen labels, log lines and pixels.
 */
#include <gmock/gmock.h>

#include "tests/support/engine/EngineFixture.h"

namespace {

using ApplicationSceneTest = Testing::EngineFixture;

TEST_F(ApplicationSceneTest, ButtonsDriveTheMachineAndAFaultyStateDoesNotStopIt) {
    OpenGalleryScene("framework/Application");
    // Announced before the tap that makes the state crash. The pop-up opening afterwards shows
    // that the machine still runs.
    ExpectError("Faulty has crashed on Enter()");
    Tap("Faulty");
    Tap("OpenPopUp");
    WaitFor("SamplePopUp");
    EXPECT_EQ(Label("Message"), "This text came through the exchange table.");
    EXPECT_THAT(Label("Stack"), testing::StartsWith("PopUp 0 s over Home"));
    Tap("Close");
    Step(2);
    EXPECT_FALSE(IsShown("SamplePopUp"));
    EXPECT_TRUE(Logged("BackToFront: ZADidaz.AdvancedFSM.FSMState - Gallery.SampleMain.EState.Clock"));
}

TEST_F(ApplicationSceneTest, APressOnAButtonIsInvalidAndOneOnThePadMakesGestures) {
    OpenGalleryScene("framework/Application");
    Wait(0.5);
    const Engine::Vector2 pad = PointOf("Pad");
    PressAt(pad);
    // The finger stays down for 1.1 seconds without moving, which turns the press into a LongTap
    // with a Stationary phase.
    Wait(1.1);
    EXPECT_EQ(Label("Gesture"), "LongTap");
    EXPECT_EQ(Label("Touch"), "Phase: Stationary");
    Release();
    Step(2);
    // Moving 200 units towards lower x yields LeftMove.
    Drag(pad, pad - Engine::Vector2(200, 0));
    EXPECT_EQ(Label("Gesture"), "LeftMove");
    Press("Edition");
    EXPECT_EQ(Label("Touch"), "Phase: Invalid");
}

TEST_F(ApplicationSceneTest, TheBackgroundFollowsTheEdition) {
    OpenGalleryScene("framework/Application");
    const Engine::Vector2 corner(10, 2330);
    // Red outweighs green before the switch and green outweighs red after it, so no exact colour
    // is needed.
    EXPECT_GT(PixelAt(corner).r, PixelAt(corner).g);
    Tap("Edition");
    EXPECT_EQ(Label("BackgroundName"), "ZR2024_MenuBackground");
    EXPECT_LT(PixelAt(corner).r, PixelAt(corner).g);
}

}  // namespace
