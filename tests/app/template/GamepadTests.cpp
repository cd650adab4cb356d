/*
 * Feeds keys and stick axes through InputFeed and checks what GamepadController's static queries
 * make of them: button states, stick crossings, motion samples and the lock that silences input.
 * The controller sits on a QBObject that the tests update by hand. Frame therefore queues the key,
 * steps the engine so the input arrives, and only then updates the root; a query made earlier
 * would still see the previous frame. The last test turns to InputManager, whose single object has
 * to survive a scene load.
 */
#include <gtest/gtest.h>

#include "app/template/gamepad/GamepadController.h"
#include "app/template/gamepad/InputManager.h"
#include "app/template/host/TemplateHost.h"
#include "engine/core/device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Const::EButtonState;
using QBGame::Const::EGamepadButton;
using QBGame::Const::EHandleType;
using QBGame::Inputs::GamepadController;

class GamepadInput : public Testing::EngineFixture {
public:
    /// A controller on a desktop, where it has its joystick and keyboard sources.
    void MakeController(Engine::RuntimePlatform platform = Engine::RuntimePlatform::WindowsPlayer) {
        // Set before the component is added, so the controller already finds the platform when it
        // picks its sources.
        Engine::Device::Profile().Platform = platform;
        Root = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
        Controller = Root->AddQBComponent<GamepadController>();
    }

    /// Holds or releases a key for the next frame, runs it and updates the controller.
    void Frame(std::optional<std::pair<Engine::KeyCode, bool>> key = {}) {
        // Without a key the feed is left alone, so a key pressed earlier stays held: a plain
        // Frame() after a press is the second frame of that press.
        if (key) {
            Engine::InputFeed::Key(key->first, key->second);
        }
        Step(1);
        Root->Update();
    }

    static EButtonState StateOfA() {
        return GamepadController::GetButtonState(EGamepadButton::A, EHandleType::Left, 0);
    }

    std::shared_ptr<ZADidaz::QBObject> Root;
    std::shared_ptr<GamepadController> Controller;
};

TEST_F(GamepadInput, CountsLocksAndTellsTheFirstAndTheLast) {
    int locked = 0;
    int unlocked = 0;
    GamepadController::SetOnInputLocked([&] { ++locked; });
    GamepadController::SetOnInputUnlocked([&] { ++unlocked; });
    GamepadController::Lock();
    // The level is now 2, so the first Unlock leaves 1 and input stays locked. The callbacks run
    // only on the steps from 0 to 1 and from 1 to 0, hence one call each.
    GamepadController::Lock();
    GamepadController::Unlock();
    EXPECT_TRUE(GamepadController::Locked());
    EXPECT_EQ(unlocked, 0);
    GamepadController::Unlock();
    EXPECT_FALSE(GamepadController::Locked());
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(unlocked, 1);

    // An Unlock too many is logged and leaves the level at 0 instead of -1; a negative level would
    // swallow the next Lock.
    GamepadController::Unlock();
    EXPECT_TRUE(Logged("GamepadController.Unlock() failed, wasn't locked"));
    EXPECT_EQ(GamepadController::LockLevel(), 0);
    EXPECT_EQ(unlocked, 1);
    // Each edition has a lock of its own.
    GamepadController::Lock(Engine::Edition::ZR2024);
    EXPECT_FALSE(GamepadController::Locked(Engine::Edition::ZR2025));
}

TEST_F(GamepadInput, ButtonsGoThroughPressAndRelease) {
    MakeController();
    std::vector<EButtonState> states;
    // Return is down for two frames and up for two. OnPress and OnRelease last one frame each and
    // then turn into Pressed and Released.
    Frame({{Engine::KeyCode::Return, true}});
    states.push_back(StateOfA());
    Frame();
    states.push_back(StateOfA());
    Frame({{Engine::KeyCode::Return, false}});
    states.push_back(StateOfA());
    Frame();
    states.push_back(StateOfA());
    EXPECT_EQ(states, (std::vector{EButtonState::OnPress, EButtonState::Pressed, EButtonState::OnRelease,
                                   EButtonState::Released}));
}

TEST_F(GamepadInput, TheLockAndTheFadeSilenceTheQueries) {
    MakeController();
    Frame({{Engine::KeyCode::Return, true}});
    // The second frame moves the state on from OnPress to Pressed, which the checks below rely on.
    Frame();
    ASSERT_TRUE(GamepadController::GetButton(EGamepadButton::A, EHandleType::Left, 0));

    bool fading = true;
    // Captures by reference, so clearing the variable later ends the fade without a new callback.
    QBGame::TemplateHost::Get().IsFading = [&] { return fading; };
    EXPECT_FALSE(GamepadController::GetButton(EGamepadButton::A, EHandleType::Left, 0));
    // The fade silences GetButton but leaves the state readable, whereas the lock further down
    // makes the state read Released as well.
    EXPECT_EQ(StateOfA(), EButtonState::Pressed);
    fading = false;

    GamepadController::Lock();
    EXPECT_FALSE(GamepadController::GetButton(EGamepadButton::A, EHandleType::Left, 0));
    EXPECT_EQ(StateOfA(), EButtonState::Released);
    Frame();
    GamepadController::Unlock();
    // Held through the lock, it reads Pressed and never OnPress.
    EXPECT_EQ(StateOfA(), EButtonState::Pressed);
}

TEST_F(GamepadInput, TheKeypadGivesOneStickCrossingPerPress) {
    MakeController();
    int crossings = 0;
    int returns = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // The key goes down in frame 1 and is never let go, as the later frames pass no key. Frame
        // 0 shows the stick at rest, frame 1 the one upward crossing and frame 2 the way back;
        // frames 3 to 5 must add nothing although the key is still held.
        Frame(frame == 1 ? std::optional(std::pair(Engine::KeyCode::Keypad6, true)) : std::nullopt);
        Engine::Vector2 stick;
        if (GamepadController::GetStickAsc(stick, EHandleType::Left, 0, 0.7f)) {
            ++crossings;
            EXPECT_EQ(stick, Engine::Vector2(1, 0));
        }
        // The pulse lasts one frame, so the stick comes back across the threshold in the next.
        stick = Engine::Vector2(5, 5);
        if (GamepadController::GetStickDesc(stick, EHandleType::Left, 0, 0.7f)) {
            ++returns;
            EXPECT_EQ(frame, 2);
        }
        // The output is written even when the query returns false: the marker (5, 5) is gone in
        // each frame, also in frame 1, where the stick itself stands at (1, 0).
        EXPECT_EQ(stick, Engine::Vector2(0, 0));
    }
    EXPECT_EQ(crossings, 1);
    EXPECT_EQ(returns, 1);
    Engine::Vector2 stick;
    EXPECT_FALSE(GamepadController::GetStickAsc(stick, EHandleType::Left, 0, 1.0f));
}

TEST_F(GamepadInput, ALongStickIsCutToLengthOne) {
    MakeController();
    Engine::InputFeed::GamepadName(0, "Pad");
    Engine::InputFeed::GamepadMove(0, Engine::GamepadAxis::LeftX, 1.0f);
    Engine::InputFeed::GamepadMove(0, Engine::GamepadAxis::LeftY, 1.0f);
    Frame();
    // The input (1, 1) has length 1.4142. Dividing both parts by it gives 0.7071 each, which keeps
    // the direction and brings the length to 1.
    const Engine::Vector2 stick = GamepadController::GetStick(EHandleType::Left, 0);
    EXPECT_NEAR(stick.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(stick.y, 0.7071f, 1e-4f);
}

TEST_F(GamepadInput, APhoneHasNoSourceAndNoMotion) {
    MakeController(Engine::RuntimePlatform::Android);
    EXPECT_TRUE(Controller->Gamepads().empty());
    Frame({{Engine::KeyCode::Return, true}});
    EXPECT_EQ(StateOfA(), EButtonState::Released);
    // Not zero, so the check can tell an untouched velocity from one that was cleared. Without a
    // source the offset is zero and the argument keeps its value.
    Engine::Vector3 velocity{1, 2, 3};
    EXPECT_EQ(GamepadController::GetPositionOffset(velocity, EHandleType::Left, 0, true), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(velocity, Engine::Vector3(1, 2, 3));
    const auto sample = GamepadController::GetSixAxisDataPoint(EHandleType::Left, 0);
    // A rotation at rest would have w 1, so the 0 tells a sample without a source from a still
    // controller.
    EXPECT_EQ(sample.Rotation.w, 0.0f);
}

TEST_F(GamepadInput, HoldingHGivesMotion) {
    MakeController();
    Frame({{Engine::KeyCode::H, true}});
    Engine::Vector3 velocity{};
    GamepadController::GetPositionOffset(velocity, EHandleType::Left, 0, false);
    // Only the difference from zero is checked, so the strength of the simulated shake may change
    // freely.
    EXPECT_NE(velocity, Engine::Vector3(0, 0, 0));
    EXPECT_NE(GamepadController::GetSixAxisAcceleration(EHandleType::Left, 0), Engine::Vector3(0, 0, 0));
}

TEST_F(GamepadInput, TheSampleTextHoldsAccelerationAndAngularVelocity) {
    // The arguments are acceleration, angular velocity, rotation and time stamp. The text holds
    // the first two only, so rotation and time are lost in it.
    const QBGame::Inputs::SixAxisDataPoint sample({0, 1, 0}, {0.5f, 0, 0}, {1, 0, 0, 0}, 3.0f);
    EXPECT_EQ(sample.ToString(), "0, 1, 0, 0.5, 0, 0");
    Engine::Vector3 acceleration{1, 2, 3};
    // Swaps y and z in place: (1, 2, 3) becomes (1, 3, 2).
    GamepadController::CorrectAcceleration(acceleration);
    EXPECT_EQ(acceleration, Engine::Vector3(1, 3, 2));
}

TEST_F(GamepadInput, TheTemplateInputObjectIsMadeOnceAndOutlivesTheScenes) {
    const auto made = QBGame::Inputs::InputManager::Instance();
    EXPECT_EQ(made->Name(), "InputManager");
    // The scene brings a second InputManager while the first one lives. After the load and one
    // step, Instance must still give the first, and a search by type must find just one.
    AddContent("Scenes/Placed.yaml", "objects:\n  - {name: Placed, QBGame.Inputs.InputManager: {}}\n");
    Engine::Scenes::Load("Placed");
    Step(1);
    EXPECT_EQ(QBGame::Inputs::InputManager::Instance().Get(), made.Get());
    EXPECT_EQ(Engine::FindObjectsOfType<QBGame::Inputs::InputManager>().size(), 1u);
}

}  // namespace
