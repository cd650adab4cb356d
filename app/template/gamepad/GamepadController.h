#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/template/gamepad/GamepadComponent.h"
#include "engine/core/math/Color.h"
#include "engine/input/KeyCode.h"
#include "framework/object/QBObject.h"

namespace QBGame::Inputs {

/// The template's gamepad input for one player. Every frame it merges its sources (a joystick and the keyboard, made
/// only on desktop platforms) into one state per button, a stick and a motion sample per hand. Beside it, the edition
/// keeps a counted input lock that silences the button and stick queries while it is above zero; the lock works with
/// or without a controller, and every lock of the app's screens goes through it. Main thread only.
class GamepadController : public ZADidaz::QBObject {
public:
    static constexpr float c_Gravity = 9.80665f;  // metres per second squared per g
    static constexpr int c_PlayerCount = 1;

    void Initialize() override;
    void Update() override;

    // The lock.
    static void Lock(Engine::Edition edition = Engine::CreationEdition());
    /// Logs an error and changes nothing when the lock is not held.
    static void Unlock(Engine::Edition edition = Engine::CreationEdition());
    static bool Locked(Engine::Edition edition = Engine::CreationEdition());
    static int LockLevel(Engine::Edition edition = Engine::CreationEdition());
    /// Replacing, not adding: each edition has one of each.
    static void SetOnInputLocked(std::function<void()> callback, Engine::Edition edition = Engine::CreationEdition());
    static void SetOnInputUnlocked(std::function<void()> callback, Engine::Edition edition = Engine::CreationEdition());

    // Queries of the controller initialised last; neutral without one.
    static Const::EButtonState GetButtonState(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                                              Engine::Edition edition = Engine::CreationEdition());
    static bool GetButton(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                          Engine::Edition edition = Engine::CreationEdition());
    static bool GetButtonDown(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                              Engine::Edition edition = Engine::CreationEdition());
    static bool GetButtonUp(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                            Engine::Edition edition = Engine::CreationEdition());
    static bool GetButtonDown(Engine::KeyCode key, Engine::Edition edition = Engine::CreationEdition());
    static bool GetButtonUp(Engine::KeyCode key, Engine::Edition edition = Engine::CreationEdition());
    static Engine::Vector2 GetStick(Const::EHandleType handle, int playerIdx,
                                    Engine::Edition edition = Engine::CreationEdition());
    /// Whether the stick's length crossed the threshold upwards (or downwards) in the latest update.
    static bool GetStickAsc(Engine::Vector2& stick, Const::EHandleType handle, int playerIdx, float magnitudeThreshold,
                            Engine::Edition edition = Engine::CreationEdition());
    static bool GetStickDesc(Engine::Vector2& stick, Const::EHandleType handle, int playerIdx, float magnitudeThreshold,
                             Engine::Edition edition = Engine::CreationEdition());
    static Engine::Vector3 GetSixAxisAcceleration(Const::EHandleType handle, int playerIdx,
                                                  Engine::Edition edition = Engine::CreationEdition());
    static Engine::Vector3 GetSixAxisAngularVelocity(Const::EHandleType handle, int playerIdx,
                                                     Engine::Edition edition = Engine::CreationEdition());
    static Engine::Quaternion GetSixAxisRotation(Const::EHandleType handle, int playerIdx,
                                                 Engine::Edition edition = Engine::CreationEdition());
    static SixAxisDataPoint GetSixAxisDataPoint(Const::EHandleType handle, int playerIdx,
                                                Engine::Edition edition = Engine::CreationEdition());
    /// Dead reckoning from the hand's latest sample: updates `velocity` and gives this frame's displacement, in the
    /// device's frame with `localSpace`, else turned by its rotation. Nothing without motion at the last update.
    static Engine::Vector3 GetPositionOffset(Engine::Vector3& velocity, Const::EHandleType handle, int playerIdx,
                                             bool localSpace, Engine::Edition edition = Engine::CreationEdition());
    /// The device's y and z axes are the engine's z and y.
    static void CorrectAcceleration(Engine::Vector3& acceleration);
    static Engine::Color GetMainColor(Const::EHandleType handle, int playerIdx,
                                      Engine::Edition edition = Engine::CreationEdition());
    static Engine::Color GetSubColor(Const::EHandleType handle, int playerIdx,
                                     Engine::Edition edition = Engine::CreationEdition());

    const std::vector<std::shared_ptr<GamepadComponent>>& Gamepads() const { return m_Gamepads; }

private:
    static constexpr size_t c_Handles = 2;
    static constexpr size_t c_Buttons = static_cast<size_t>(Const::EGamepadButton::Count);

    static GamepadController* Live(Engine::Edition edition);
    static bool Silenced(Engine::Edition edition);

    void UpdateButtons(size_t handle);
    void UpdateStick(size_t handle);
    void UpdateSixAxis(size_t handle);

    std::vector<std::shared_ptr<GamepadComponent>> m_Gamepads;
    std::array<std::array<Const::EButtonState, c_Buttons>, c_Handles> m_ButtonsStates{};
    std::array<Engine::Vector2, c_Handles> m_Sticks{};
    std::array<float, c_Handles> m_SqrMagnitude{};
    std::array<float, c_Handles> m_PreviousSqrMagnitude{};
    std::array<SixAxisDataPoint, c_Handles> m_SixAxis{};
};

}  // namespace QBGame::Inputs
