/*
 * Opens the save question by Escape twice, puts it aside first by the close button and then by
 * Escape, and at last opens it from the header and cancels. The rounds build on each other: each
 * has to leave the editor on top for the next request to bring the question up again.
 */
#include "tests/support/shell/SaveQuestion.h"

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

namespace Testing {

void CheckTheSaveQuestionClosesAndStays(ShellFixture& test, const std::string& editShown) {
    using QBGame::EAppState;
    for (const bool byKey : {false, true}) {
        test.PressKey(Engine::KeyCode::Escape);
        test.Wait(0.5);
        // A failed ASSERT leaves the function at once, since the steps after it need the question
        // on screen.
        ASSERT_TRUE(test.IsShown("PopUpText"));
        EXPECT_TRUE(test.IsShown("ValidateButton"));
        EXPECT_TRUE(test.IsShown("CancelButton"));
        ASSERT_TRUE(test.IsShown("CloseButton"));
        EXPECT_EQ(test.Label("CloseButton/Label"), "Keep editing");
        if (byKey) {
            test.PressKey(Engine::KeyCode::Escape);
        } else {
            test.Tap("CloseButton");
        }
        test.Wait(1.0);
        EXPECT_FALSE(test.IsShown("PopUpText")) << (byKey ? "the back key" : "the close button");
        EXPECT_EQ(test.TopScreen(), EAppState::AvatarCustomization);
        EXPECT_TRUE(test.IsShown(editShown)) << "the edit is still on screen";
    }
    test.Tap("Header/Back");
    test.Wait(0.5);
    ASSERT_TRUE(test.IsShown("PopUpText")) << "the question is still armed";
    test.Tap("CancelButton");
    EXPECT_TRUE(test.WaitForScreen(EAppState::AvatarCustomizationLooks));
}

}  // namespace Testing
