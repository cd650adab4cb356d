/*
 * Plays the tutorial overlays in a gallery scene and checks their timing, their end callbacks and
 * their removal. Taps, drags and texts are created by static calls that place an object on the
 * game canvas and return a reference to it, which tests false once the object is destroyed. The
 * callback must come once, whether an overlay ends by itself, is closed by hand or cannot be
 * created at all.
 */
#include <gmock/gmock.h>

#include "app/toolkit/tutorial/TutorialFreeDrag.h"
#include "app/toolkit/tutorial/TutorialHand.h"
#include "app/toolkit/tutorial/TutorialInGameText.h"
#include "app/toolkit/tutorial/TutorialInput.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::UI::Tutorial {
namespace {

class TutorialTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        OpenGalleryScene("toolkit/Tutorials");
    }

    // Leaves out the one child the canvas has of its own. The -1 for a missing canvas keeps that
    // case apart from a canvas without overlays.
    static int Overlays() {
        const auto canvas = Engine::GameObject::Find("/GameCanvas");
        return canvas ? canvas->GetTransform()->ChildCount() - 1 : -1;
    }
};

TEST_F(TutorialTest, ATapShowsItsPressesThenHoldsAndRepeats) {
    std::vector<float> clicks;
    float start = Engine::Time::Now();
    const auto guide =
        TutorialInput::PlayClickAnim(Engine::Vector3(540, 1400, 0), 3, 0.5f, TutorialInput::ELoopMode::Loop,
                                     [&] { clicks.push_back(Engine::Time::Now() - start); });
    ASSERT_TRUE(guide);
    Wait(3.0);
    // Pop 0.25, then five presses and releases of 0.25 before the hold, then a hold of 0.5 and a release.
    ASSERT_GE(clicks.size(), 1u);
    // Three presses with two releases between them make five moves, so the first callback is due
    // at 0.25 + 1.25 = 1.5 s, as the hold begins.
    EXPECT_NEAR(clicks[0], 0.25 + 5 * 0.25, 0.1);
    if (clicks.size() > 1) {
        EXPECT_NEAR(clicks[1] - clicks[0], 0.5 + 0.25 + 5 * 0.25, 0.1);
    }
}

TEST_F(TutorialTest, AOneWayDragEndsByDestroyingItsOverlayFirst) {
    int done = 0;
    const auto guide = TutorialInput::PlayDragAnim(Engine::Vector3(200, 1000, 0), Engine::Vector3(800, 1600, 0), 0.75f,
                                                   TutorialInput::ELoopMode::None, [&] { ++done; });
    EXPECT_EQ(Overlays(), 1);
    Wait(2.0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(guide);
    Step();
    EXPECT_EQ(Overlays(), 0);
}

TEST_F(TutorialTest, PingPongReversesTheCallersPoints) {
    // The vector is shared, so the drag reverses the very points the caller holds.
    const auto points = std::make_shared<std::vector<Engine::Vector3>>(
        std::vector{Engine::Vector3(100, 1000, 0), Engine::Vector3(900, 1000, 0)});
    TutorialInput::PlayDragAnim(points, 0.5f, TutorialInput::ELoopMode::PingPong);
    // The sum covers the first pass and its turn, plus 0.1 s of margin. A much longer wait could
    // include the second reversal, which would put 100 back in front.
    Wait(0.25 + 0.25 + 0.5 + 0.25 + 0.1);
    EXPECT_EQ(points->front(), Engine::Vector3(900, 1000, 0));
}

TEST_F(TutorialTest, ATimedTextClosesOnceEvenWhenClosedByHandMeanwhile) {
    int done = 0;
    const auto text = TutorialInGameText::DisplayTutorialText("Hello", 1.0f, [&] { ++done; });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "Hello");
    Wait(0.5);
    text->StopAndDestroy();
    // Runs past the 1 s at which the text would have closed by itself, so a timer still alive
    // after the manual close would raise the count to 2.
    Wait(2.0);
    EXPECT_EQ(done, 1);

    int timed = 0;
    TutorialInGameText::DisplayTutorialText("Again", 1.0f, [&] { ++timed; });
    Wait(0.2);
    EXPECT_EQ(timed, 0);
    Wait(1.5);
    EXPECT_EQ(timed, 1);
}

TEST_F(TutorialTest, AFreeDragRunsUntilClosedAndThenCallsBackBeforeItGoes) {
    int done = 0;
    const auto hint = TutorialFreeDrag::DisplayFreeDrag(std::string("Draw"), [&] { ++done; });
    ASSERT_TRUE(hint);
    // The hint has no duration, so a long wait must neither end it nor call back; closing it is up
    // to the caller.
    Wait(6.0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(hint->Text(), "Draw");
    hint->StopAndDestroy();
    Wait(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(hint);
}

TEST_F(TutorialTest, WithoutAGameCanvasNothingIsMadeAndDoneRunsAtOnce) {
    Engine::Destroy(Engine::GameObject::Find("/Level").Get());
    // Gives the destruction a frame to take effect, so that the lookup of the canvas fails below.
    Step();
    ExpectError("TutorialInput.GameCanvas is invalid");
    ExpectError("TutorialInGameText.GameCanvas is invalid");
    int done = 0;
    EXPECT_FALSE(TutorialInput::PlayClickAnim(1, 0.5f, TutorialInput::ELoopMode::Loop, {}, [&] { ++done; }));
    EXPECT_FALSE(TutorialInGameText::DisplayTutorialText("x", 1.0f, [&] { ++done; }));
    // Read without any wait: when nothing can be shown the callback runs inside the call, so a
    // tutorial that continues from it does not stall.
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace QBGame::UI::Tutorial
