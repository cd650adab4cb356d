/*
 * Starts a small scene whose main object asks for a faked device orientation, and checks that key
 * presses then turn the device in the editor but not in a player. The scene is written to a
 * temporary folder and loaded like shipped content, so the setting takes the same way in as in a
 * real scene. Turns arrive through Uninput's orientation event and are collected in order.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "framework/application/MobileMain.h"
#include "framework/input/DeviceOrientationFaker.h"
#include "framework/input/Uninput.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

// A concrete main object that the scene can name; it adds nothing of its own.
struct FakingMain : GameGeneric::MobileMain {};

// Registration has to happen before the scene loads, or the loader would not know the type.
const Engine::Registered<FakingMain> c_FakingMainType;

class OrientationFakerTest : public Testing::BaseFixture {
protected:
    // The editor flag must be set before the load, since it decides whether the faker is added.
    void Start(bool editor) {
        Engine::Device::Profile().IsEditor = editor;
        WriteFile("content/Scenes/FakingStart.yaml", R"(
objects:
  - name: Main
    FakingMain: {fakeDeviceOrientation: Portrait}
)");
        Engine::ContentFiles::AddRoot(TempFolder() / "content");
        Engine::Scenes::Load("FakingStart");
        Engine::FrameLoop::Step();
        // Subscribing after the first frame leaves any turn made while starting out of the record.
        Uninput::OnDeviceOrientationChanged().Subscribe(
            nullptr, [this](Engine::DeviceOrientation, Engine::DeviceOrientation to) { m_Turns.push_back(to); });
    }

    // Keys are held together for two frames and then released for two, so that each call is a
    // fresh press, even of the same keys.
    void Press(std::initializer_list<Engine::KeyCode> keys) {
        for (const Engine::KeyCode key : keys) {
            Engine::InputFeed::Key(key, true);
        }
        Engine::FrameLoop::Step();
        Engine::FrameLoop::Step();
        for (const Engine::KeyCode key : keys) {
            Engine::InputFeed::Key(key, false);
        }
        Engine::FrameLoop::Step();
        Engine::FrameLoop::Step();
    }

    std::vector<Engine::DeviceOrientation> m_Turns;
};

TEST_F(OrientationFakerTest, InTheEditorTheApplicationObjectFakesTheConfiguredBase) {
    using enum Engine::DeviceOrientation;
    Start(true);
    const auto faker = Uninput::Instance()->GetQBComponent<DeviceOrientationFaker>();
    ASSERT_TRUE(faker);
    // Follows from the Portrait written in the scene.
    EXPECT_FALSE(faker->DefaultIsLandscape());
    for (const auto orientation : {PortraitUpsideDown, Portrait, FaceUp}) {
        // Enables the orientations that the presses below should reach, and the one they start
        // from.
        Uninput::EnableDeviceOrientation(orientation, true);
    }

    // Four presses, two turns: the arrow without Shift and the repeated press add no entry beyond
    // the two expected, since staying in an orientation is not a turn.
    Press({Engine::KeyCode::UpArrow});
    Press({Engine::KeyCode::LeftShift, Engine::KeyCode::UpArrow});
    Press({Engine::KeyCode::LeftShift, Engine::KeyCode::UpArrow});
    Press({Engine::KeyCode::LeftShift, Engine::KeyCode::PageUp});
    EXPECT_THAT(m_Turns, testing::ElementsAre(PortraitUpsideDown, FaceUp));
}

TEST_F(OrientationFakerTest, APlayerFakesNothing) {
    // The scene still asks for Portrait, but outside the editor the component is not even added.
    Start(false);
    EXPECT_FALSE(Uninput::Instance()->GetQBComponent<DeviceOrientationFaker>());
}

}  // namespace
}  // namespace ZADidaz
