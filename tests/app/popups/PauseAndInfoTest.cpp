/*
 * Opens the pause screen and the information pop-up in gallery scenes and checks what they show
 * and what a tap on their button changes.
 */
#include <gtest/gtest.h>

#include "app/template/time/TimeModule.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class UnflowedPopUps : public Testing::EngineFixture {};

TEST_F(UnflowedPopUps, ThePauseScreenStopsGameTimeUntilPlayResumes) {
    OpenGalleryScene("shell/Pause");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PlayButton"));
    // The scene runs no time module, which would ease its scale to the target.
    const auto& time = Gameplay::TimeModule::State(Engine::ActiveEdition());
    EXPECT_EQ(time.TimeScale, 0.0f);
    Tap("PlayButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PlayButton"));
    // Play only sets the target to 1; the scale keeps the 0 from the pause.
    EXPECT_EQ(time.TimeScale, 0.0f);
    EXPECT_EQ(time.TargetTimeScale, 1.0f);
}

TEST_F(UnflowedPopUps, TheInformationPopUpShowsItsTextsAndOnlyClose) {
    OpenGalleryScene("shell/Info");
    Wait(0.5);
    EXPECT_EQ(Label("PopUpText"), "Your console is up to date.");
    EXPECT_TRUE(IsShown("CloseButton"));
    EXPECT_FALSE(IsShown("ValidateButton"));
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
}

}  // namespace
}  // namespace QBGame
