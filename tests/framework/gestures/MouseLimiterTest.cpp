/*
 * Presses mouse buttons together and checks which of the resulting touches the limiter marks
 * invalid. Buttons go in through the input feed, Uninput turns them into touches, and the limiter
 * then applies its rule for each pair to that list. The order matters: the limiter has to run
 * after Uninput has read the mouse.
 */
#include "framework/gestures/MouseLimiter.h"

#include <gmock/gmock.h>

#include "engine/core/device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/FrameLoop.h"
#include "framework/input/Uninput.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using EButton = MouseLimiter::EMouseButton;
using Engine::InputFeed;

class MouseLimiterTest : public Testing::BaseFixture {
protected:
    MouseLimiterTest() {
        // The platform is set before the limiter is added, because it decides whether the limiter
        // is active, and whether the mouse makes touches at all.
        Engine::Device::Profile().Platform = Engine::RuntimePlatform::WindowsPlayer;
        m_Limiter = Uninput::Instance()->AddQBComponent<MouseLimiter>();
        InputFeed::MouseMove({300, 300});
        Step();
    }

    /// Uninput updates its children before it reads the mouse; the limiter looks at this frame's list after it.
    void Step() {
        Engine::FrameLoop::Step(0.02);
        Uninput::Instance()->Update();
        m_Limiter->Update();
    }

    /// The buttons whose touches are invalid after pressing them in one frame.
    std::vector<int> Press(std::initializer_list<int> buttons) {
        // All buttons go down before the one step, so they count as pressed in the same frame.
        for (const int button : buttons) {
            InputFeed::MouseButton(button, true);
        }
        Step();
        std::vector<int> invalid;
        for (int index = 0; index < Uninput::TouchCount(); ++index) {
            if (Uninput::Touches()[index].IsInvalid()) {
                // For the mouse, the finger number is the button number, which the tests compare
                // against.
                invalid.push_back(Uninput::Touches()[index].FingerID);
            }
        }
        for (const int button : buttons) {
            InputFeed::MouseButton(button, false);
        }
        // The first step shows the released touches leaving and the second clears them, so the
        // next press starts from an empty list.
        Step();
        Step();
        return invalid;
    }

    std::shared_ptr<MouseLimiter> m_Limiter;
};

TEST_F(MouseLimiterTest, TheRuleOfAPairInvalidatesItsLoser) {
    ASSERT_TRUE(m_Limiter->IsActive());
    EXPECT_TRUE(Press({0, 1}).empty());
    // The last argument names the winner of the pair. The second call gives the same pair in the
    // other order and replaces the first rule, so left wins and button 1 is invalid.
    m_Limiter->AddLimit(EButton::Right, EButton::Left, EButton::Right);
    m_Limiter->AddLimit(EButton::Left, EButton::Right, EButton::Left);
    EXPECT_EQ(m_Limiter->GetPriority(EButton::Right, EButton::Left), EButton::Left);
    EXPECT_THAT(Press({0, 1}), testing::ElementsAre(1));
    EXPECT_TRUE(Press({0}).empty());

    // Alone in the packed list, the right button sits first: its button number, not its place, names it.
    m_Limiter->AddLimit(EButton::Right, EButton::Middle, EButton::Right);
    EXPECT_THAT(Press({1, 2}), testing::ElementsAre(2));
    // With no winner, both buttons of the pair lose.
    m_Limiter->AddLimit(EButton::Middle, EButton::Right, EButton::None);
    EXPECT_THAT(Press({1, 2}), testing::ElementsAre(1, 2));
    // With three buttons at once left is invalid too, although it wins its pair with right.
    EXPECT_THAT(Press({0, 1, 2}), testing::ElementsAre(0, 1, 2));
}

TEST_F(MouseLimiterTest, PressesInTwoFramesAreNoConflict) {
    m_Limiter->AddLimit(EButton::Left, EButton::Right, EButton::Left);
    // Left is already held when right goes down a frame later, so the rule for the pair does not
    // apply.
    InputFeed::MouseButton(0, true);
    Step();
    InputFeed::MouseButton(1, true);
    Step();
    for (int index = 0; index < Uninput::TouchCount(); ++index) {
        EXPECT_FALSE(Uninput::Touches()[index].IsInvalid());
    }
}

TEST_F(MouseLimiterTest, OnAPhoneItDoesNothing) {
    Engine::Device::Profile().Platform = Engine::RuntimePlatform::Android;
    // A new limiter is needed, as the fixture's own was added under the desktop platform.
    const auto limiter = Uninput::Instance()->AddQBComponent<MouseLimiter>();
    EXPECT_FALSE(limiter->IsActive());
}

}  // namespace
}  // namespace ZADidaz
