/*
 * Feeds raw mouse, finger, key and gamepad events through InputFeed and checks what Input reports
 * once Step() has run. Events fed between two steps are taken in together by the next one, so the
 * place of a step decides what a test sees. State carries over from step to step within a test,
 * and later expectations build on it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

class InputTest : public Testing::EngineFixture {};

TEST_F(InputTest, AClickWithinOneFrameIsAWholeTouchAtThePlaceOfTheClick) {
    InputFeed::MouseMove({10, 20});
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    // This move falls in the same frame as the click. The touch must still end at (10, 20), while
    // MousePosition ends at (500, 500).
    InputFeed::MouseMove({500, 500});
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(500, 500));

    Input::SetMouseIsFinger(false);
    InputFeed::MouseButton(0, true);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, FingersTakeTheLowestFreeNumberAndSumTheirMoves) {
    InputFeed::FingerDown(70, {0, 0});
    InputFeed::FingerDown(80, {500, 0});
    Step();
    InputFeed::FingerUp(70, {0, 0});
    InputFeed::FingerMove(80, {510, 0});
    // Positions are absolute and the deltas add up within a step: 500 to 510 to 530 gives 30, not
    // the 20 of the last move.
    InputFeed::FingerMove(80, {530, 5});
    Step();
    EXPECT_EQ(Input::GetTouch(1).DeltaPosition, Vector2(30, 5));
    InputFeed::FingerDown(90, {900, 0});
    Step();
    // The index of a touch is not its FingerId. Finger 90 takes the number 0 that 70 gave up, but
    // is listed after the older finger 80, which keeps number 1.
    EXPECT_EQ(Input::GetTouch(0).FingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 0);

    // Finger 100 gets no touch because others are down. The two held ones stay listed for one more
    // step, as Canceled and not Ended.
    Input::SetMultiTouchEnabled(false);
    InputFeed::FingerDown(100, {0, 0});
    InputFeed::ReleaseAll();
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, OnlyQuickTapsOnOneSpotAreCounted) {
    const auto tapCount = [](Vector2 position) {
        TapAt(position);
        return Input::GetTouch(0).TapCount;
    };
    EXPECT_EQ(tapCount({100, 100}), 1);
    EXPECT_EQ(tapCount({105, 100}), 2);
    EXPECT_EQ(tapCount({600, 100}), 1);
    Wait(1.0);
    EXPECT_EQ(tapCount({600, 100}), 1);
}

TEST_F(InputTest, ARepeatingKeyTypesAgainButGoesDownOnce) {
    InputFeed::Key(KeyCode::Backspace, true);
    Step();
    // A second press with no release between them is a repeat: it adds a keystroke, but the key
    // was already down, so GetKeyDown stays false.
    InputFeed::Key(KeyCode::Backspace, true);
    Step();
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-5)));
}

TEST_F(InputTest, NamedAxesFollowKeysAndTheRightGamepad) {
    InputFeed::GamepadMove(1, GamepadAxis::LeftX, 0.5f);
    InputFeed::GamepadMove(1, GamepadAxis::LeftY, 0.1f);
    InputFeed::GamepadPress(1, GamepadButton::Start, true);
    InputFeed::MouseWheel({0, -2});
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("L_XAxis_1"), 0.0f);
    EXPECT_EQ(Input::GetAxis("L_XAxis_2"), 0.5f);
    // The wheel is scaled by a tenth, so -2 reads as -0.2. The small stick value 0.1 above reads
    // as zero, while 0.5 comes through unchanged.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
    EXPECT_TRUE(Input::GetKeyDown(static_cast<KeyCode>(350 + 20 + 7)));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton7));

    InputFeed::GamepadName(1, "");
    InputFeed::Key(KeyCode::LeftArrow, true);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    // No release of Start was fed; the key goes up because of the GamepadName call.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton7));

    ExpectError("no axis \"Sideways\"");
    EXPECT_EQ(Input::GetAxis("Sideways") + Input::GetAxis("Sideways"), 0.0f);
    EXPECT_EQ(CountLogged("Sideways"), 1);
}

}  // namespace
}  // namespace Engine
