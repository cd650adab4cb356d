#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/device/Device.h"
#include "engine/input/InputFeed.h"
#include "framework/controllers/ControllerManager.h"
#include "framework/gestures/ContinuousGesture.h"
#include "framework/input/Uninput.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/framework/extras/controllers/SampleController.h"

namespace Testing {
namespace {

using ZADidaz::ControllerManager;
using ZADidaz::EButton;
using ZADidaz::EController;
using Events = std::vector<std::string>;

class ControllersTest : public EngineFixture {
protected:
    static std::shared_ptr<ControllerManager> Manager() { return ControllerManager::Instance(); }

    /// Frames in which the managers run, as a title's manager list would have them.
    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            EngineFixture::Step(1);
            ZADidaz::Uninput::Instance()->Update();
            Manager()->Update();
        }
    }

    static std::shared_ptr<Gallery::SampleController> Register(
        EController kind, ZADidaz::ETouchStyle style = ZADidaz::ETouchStyle::Custom) {
        auto controller = std::make_shared<Gallery::SampleController>(style);
        controller->SetPlayerId(0);
        controller->SetCtrl(kind);
        controller->RegisterInputs();
        controller->SetEnabled(true);
        Manager()->RegisterController(controller, true);
        return controller;
    }

    std::string StoredSave() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
            if (entry.path().filename() == "Controllers.json") {
                std::ifstream file(entry.path());
                return (std::stringstream() << file.rdbuf()).str();
            }
        }
        return {};
    }
};

TEST_F(ControllersTest, AFreshSaveHoldsTheDefaultBindings) {
    const struct {
        int player;
        EController kind;
        EButton button;
        int input;
    } defaults[] = {
        {0, EController::Keyboard, EButton::Left, 106},      {1, EController::Keyboard, EButton::Start, 13},
        {2, EController::Keyboard, EButton::A, 0},           {0, EController::GamePad, EButton::Up, 363},
        {15, EController::ArcadeStick, EButton::Start, 657}, {7, EController::TouchScreen, EButton::B, 7},
    };
    for (const auto& binding : defaults) {
        EXPECT_EQ(Manager()->GetInputAsKeyCode(binding.player, binding.kind, binding.button), binding.input)
            << ControllerManager::GetSaveKey(binding.player, binding.kind, binding.button);
    }
    EXPECT_EQ(ControllerManager::GetSaveKey(0, EController::Keyboard, EButton::Left), "0-Keyboard-Left-Key");
    EXPECT_EQ(ControllerManager::GetAxisName(ZADidaz::EAxis::R_YAxis, 0), "R_YAxis_1");

    // The phone's default is its touch screen; a desktop's is the keyboard.
    EXPECT_EQ(Manager()->GetController(15), EController::TouchScreen);
    EXPECT_NE(StoredSave().find("\"15-Controller\""), std::string::npos);
    std::filesystem::remove_all(TempFolder() / "persistent");
    Restart();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
        ASSERT_NE(entry.path().filename(), "Controllers.json");
    }
    Engine::Device::Profile().Platform = Engine::RuntimePlatform::LinuxPlayer;
    EXPECT_EQ(Manager()->GetController(0), EController::Keyboard);
}

TEST_F(ControllersTest, KeysReachTheControllerAndARebindingSurvivesARestart) {
    const auto controller = Register(EController::Keyboard);
    Engine::InputFeed::Key(Engine::KeyCode::A, true);
    Step(2);
    Engine::InputFeed::Key(Engine::KeyCode::A, false);
    Step(1);
    EXPECT_EQ(controller->Events(), (Events{"A down", "A held", "A up"}));

    Manager()->SetInputAsKeyCode(0, EController::Keyboard, EButton::A, static_cast<int>(Engine::KeyCode::Z));
    Restart();
    const auto rebound = Register(EController::Keyboard);
    EXPECT_EQ(Manager()->GetInputAsKeyCode(0, EController::Keyboard, EButton::A), 122);
    Engine::InputFeed::Key(Engine::KeyCode::Z, true);
    Step(1);
    EXPECT_EQ(rebound->Events(), (Events{"A down"}));
}

TEST_F(ControllersTest, AnAxisCountsOnlyPastItsThresholdOnItsOwnSide) {
    const auto controller = Register(EController::GamePad);
    controller->BindAxis(std::string("Dive"), ControllerManager::GetAxisName(ZADidaz::EAxis::L_YAxis, 0), -1, 0.5f);
    Manager()->SetInputAsAxis(0, EController::GamePad, EButton::Up, "L_YAxis_1", 1);
    controller->RegisterInputs();
    const std::pair<float, Events> frames[] = {
        {-0.6f, {"Dive down"}},
        {-0.7f, {"Dive held"}},
        {-0.4f, {"Dive up"}},
        {0.9f, {"Up down"}},
    };
    for (const auto& [value, events] : frames) {
        SCOPED_TRACE(value);
        controller->ClearEvents();
        Engine::InputFeed::GamepadMove(0, Engine::GamepadAxis::LeftY, value);
        Step(1);
        EXPECT_EQ(controller->Events(), events);
    }
}

TEST_F(ControllersTest, SwipesAndTapsReachATouchController) {
    const auto controller = Register(EController::TouchScreen, ZADidaz::ETouchStyle::ContinuousGesture);
    ASSERT_TRUE(controller->GetContinuousGesture());
    Step(1);
    Engine::InputFeed::FingerDown(0, {540, 1170});
    Step(1);
    for (int step = 1; step <= 20; ++step) {
        Engine::InputFeed::FingerMove(0, {540.0f - 30.0f * step, 1170});
        Step(1);
    }
    Engine::InputFeed::FingerUp(0, {-60, 1170});
    Step(2);
    ASSERT_FALSE(controller->Events().empty());
    EXPECT_EQ(controller->Events().front(), "Left touched");

    controller->ClearEvents();
    Engine::InputFeed::FingerDown(0, {540, 1170});
    Step(2);
    Engine::InputFeed::FingerUp(0, {540, 1170});
    Step(2);
    EXPECT_EQ(controller->Events(), (Events{"A touched"}));

    // The gesture component goes with the style.
    controller->SetTouchStyle(ZADidaz::ETouchStyle::Custom);
    EXPECT_FALSE(controller->GetContinuousGesture());
}

TEST_F(ControllersTest, ListenersRunInOrderAndEnablingTwiceCountsOnce) {
    struct Counting : Gallery::SampleController {
        int enabled = 0;
        void OnEnable() override { ++enabled; }
        void Fire(const ZADidaz::ReferenceKey& action) { TrigAction(action, {}); }
    };
    Counting controller;
    controller.SetEnabled(true);
    controller.SetEnabled(true);
    EXPECT_EQ(controller.enabled, 1);

    Events heard;
    const auto first = ZADidaz::Controller::MakeReaction([&](const ZADidaz::ArrayList&) { heard.push_back("first"); });
    const auto second =
        ZADidaz::Controller::MakeReaction([&](const ZADidaz::ArrayList&) { heard.push_back("second"); });
    controller.RegisterListener(EButton::A, first);
    controller.RegisterListener(EButton::A, second);
    controller.Fire(EButton::A);
    controller.UnRegisterListener(EButton::A, first);
    controller.Fire(EButton::A);
    controller.Fire(EButton::B);
    EXPECT_EQ(heard, (Events{"first", "second", "second"}));

    ExpectError("Controller.RegisterListener.action is invalid");
    controller.RegisterListener({}, first);
}

}  // namespace
}  // namespace Testing
