/*
 * Checks Main without an application, during a failing frame and against different screen sizes.
 * For the failing frame, one state throws from its update while another, registered under the
 * error key, records what Main sends to it. The test can then compare the texts without the real
 * pop-up.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/main/Main.h"
#include "app/states/AppStateKeys.h"
#include "engine/core/device/Device.h"
#include "framework/fsm/FSMState.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::AppKey;
using QBGame::ECommonState;
using QBGame::Main;
using ZADidaz::AdvancedFSM::FSMState;

/// Keeps the texts that the error pop-up would show.
class RecordingErrorState : public FSMState {
public:
    RecordingErrorState() : FSMState(AppKey(ECommonState::Error, Engine::Edition::ZR2025)) {}

    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) override {
        Texts.push_back(reference.ToString() + ": " + args.at(0).As<std::string>());
    }

    std::vector<std::string> Texts;
};

class FailingState : public FSMState {
public:
    FailingState() : FSMState(std::string("Failing")) {}

    // Throws in the second update alone. The count goes up before the throw, so later frames pass
    // this check.
    void FrontUpdate() override {
        if (++Updates == 2) {
            throw std::runtime_error("The frame went wrong");
        }
    }

    int Updates = 0;
};

class MainTest : public Testing::AppFixture {};

// The retry callback must stay uncalled, and cancel must come before exit.
TEST_F(MainTest, WithoutAnApplicationAPopUpConfirmsAtOnce) {
    std::vector<std::string> calls;
    Main::PopUp(
        "Info", std::nullopt, std::nullopt, {}, [&calls] { calls.push_back("retry"); },
        [&calls] { calls.push_back("cancel"); }, {}, [&calls] { calls.push_back("exit"); }, std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "exit"}));
}

TEST_F(MainTest, AnExceptionInAFrameShowsTheErrorPopUpAndTheAppGoesOn) {
    AllowErrors("unknown state");
    StartApp();
    const auto error = ZADidaz::MakeQBObject<RecordingErrorState>();
    const auto failing = ZADidaz::MakeQBObject<FailingState>();
    Application().RegisterState(error);
    Application().RegisterState(failing);
    // Both states are registered by now, the recording one included, since the throw comes as
    // early as the second update.
    Application().SetState(std::string("Failing"), ZADidaz::AdvancedFSM::FSM::EStack::Push);

    ExpectError("The frame went wrong");
    AllowErrors("  at ");  // the stack trace, shown second
    // Updates 3 and 4 can come only after the throw in update 2, so reaching 4 proves that the
    // frames go on.
    ASSERT_TRUE(WaitUntil([&failing] { return failing->Updates >= 4; }, 1.0));
    ASSERT_EQ(error->Texts.size(), 2u);
    EXPECT_EQ(error->Texts[0], "Error: The frame went wrong");
    // A search from position 0 that finds its text at 0 means "starts with". The trace itself
    // differs between builds, so just its prefix is compared.
    EXPECT_EQ(error->Texts[1].rfind("Error: ", 0), 0u);
}

// The same two lengths give 1 in portrait and 2 in landscape, so the ratio depends on the
// orientation.
TEST_F(MainTest, TheDeviceHintsFollowTheScreen) {
    Engine::Device::Profile().ScreenSize = {1080, 2340};
    EXPECT_FLOAT_EQ(Main::ScreenSizeRatio(), 1.0f);
    Engine::Device::Profile().ScreenSize = {2340, 1080};
    EXPECT_FLOAT_EQ(Main::ScreenSizeRatio(), 2.0f);
    EXPECT_FALSE(Main::MainMenuInGame());
    StartApp();
    EXPECT_FALSE(Main::MainMenuInGame());
    EXPECT_FALSE(Main::IsDebug());
    EXPECT_TRUE(Main::IsRuntime());
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 60);
}

}  // namespace
