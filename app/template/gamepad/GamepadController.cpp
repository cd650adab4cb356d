/*
 * Merges the input sources into one stored state per handle at each Update, and answers static
 * queries from it. Buttons take the highest reading, sticks the longest, and motion the first
 * source that has it. Queries find the live controller through the edition's LockStatics and give
 * neutral values when there is none. The lock count lives in the same statics, and the button
 * queries also fall silent while it is above zero. The key overloads pass by the stored state and
 * ask the engine.
 */
#include "app/template/gamepad/GamepadController.h"

#include <algorithm>

#include "app/template/gamepad/GenericGamepad.h"
#include "app/template/gamepad/KeyboardGamepad.h"
#include "app/template/host/TemplateHost.h"
#include "engine/core/device/Device.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "framework/log/QBLog.h"

namespace QBGame::Inputs {
namespace {

using Const::EButtonState;

// Kept per edition outside the controller, so locks and callbacks work before one exists.
// Initialize fills Instance, and a later controller replaces an earlier one.
struct LockStatics {
    std::function<void()> OnInputLocked;
    std::function<void()> OnInputUnlocked;
    Engine::Ref<ZADidaz::QBObject> Instance;
    int LockLevel = 0;
    bool HasSixAxis = false;
};

LockStatics& Statics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<LockStatics>>()[edition];
}

bool HasGamepadSources() {
    using Engine::RuntimePlatform;
    const RuntimePlatform platform = Engine::Device::Profile().Platform;
    return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::OSXPlayer ||
           platform == RuntimePlatform::WindowsPlayer || platform == RuntimePlatform::WindowsEditor;
}

// Rows: the reading; columns: the stored state, both in EButtonState order.
constexpr EButtonState c_NextState[4][4] = {
    {EButtonState::Released, EButtonState::Released, EButtonState::Released, EButtonState::OnRelease},
    {EButtonState::OnPress, EButtonState::Pressed, EButtonState::OnPress, EButtonState::Pressed},
    {EButtonState::Released, EButtonState::OnRelease, EButtonState::Released, EButtonState::OnRelease},
    {EButtonState::OnPress, EButtonState::Pressed, EButtonState::Pressed, EButtonState::Pressed},
};

// Unchecked: the handle must lie below c_Handles, as it indexes the state arrays.
size_t HandleIndex(Const::EHandleType handle) {
    return static_cast<size_t>(handle);
}

}  // namespace

void GamepadController::Initialize() {
    ZADidaz::QBObject::Initialize();
    Statics(GetEdition()).Instance = this;
    // On other platforms the controller is still the live instance, but it has no sources and
    // Update stores nothing.
    if (!HasGamepadSources()) {
        return;
    }
    // The order matters: the first source supplies the colours and wins a tie between sticks.
    m_Gamepads.push_back(AddQBComponent<GenericGamepad>());
    m_Gamepads.push_back(AddQBComponent<KeyboardGamepad>());
}

void GamepadController::Update() {
    ZADidaz::QBObject::Update();
    if (m_Gamepads.empty()) {
        return;
    }
    for (size_t handle = 0; handle < c_Handles; ++handle) {
        UpdateButtons(handle);
        UpdateStick(handle);
        UpdateSixAxis(handle);
    }
}

void GamepadController::UpdateButtons(size_t handle) {
    for (size_t button = 0; button < c_Buttons; ++button) {
        EButtonState reading = EButtonState::Released;
        for (const auto& gamepad : m_Gamepads) {
            // The highest EButtonState value among the sources wins, so the result depends on the
            // order of the enum, as c_NextState does.
            reading = std::max(reading, gamepad->GetButton(static_cast<Const::EGamepadButton>(button),
                                                           static_cast<Const::EHandleType>(handle), 0));
        }
        EButtonState& stored = m_ButtonsStates[handle][button];
        // The new state depends on the stored one, so this must run once per frame; a second pass
        // could move a fresh press on before it is read.
        stored = c_NextState[static_cast<size_t>(reading)][static_cast<size_t>(stored)];
    }
}

void GamepadController::UpdateStick(size_t handle) {
    float best = 0.0f;
    Engine::Vector2 chosen{};
    for (const auto& gamepad : m_Gamepads) {
        const Engine::Vector2 reading = gamepad->GetStick(static_cast<Const::EHandleType>(handle), 0);
        // Capped before the comparison: two sources pushed past full length tie at 1, and the
        // first keeps the stick.
        const float squared = std::min(reading.x * reading.x + reading.y * reading.y, 1.0f);
        if (squared > best) {
            best = squared;
            chosen = reading;
        }
    }
    const float length = std::sqrt(chosen.x * chosen.x + chosen.y * chosen.y);
    // A diagonal of (1, 1) has length 1.41 and becomes about (0.71, 0.71), in agreement with its
    // capped square of 1.
    if (length > 1.0f) {
        chosen /= length;
    }
    // The old square is saved before it is overwritten, as GetStickAsc and GetStickDesc compare
    // the two.
    m_PreviousSqrMagnitude[handle] = m_SqrMagnitude[handle];
    m_SqrMagnitude[handle] = best;
    m_Sticks[handle] = chosen;
}

void GamepadController::UpdateSixAxis(size_t handle) {
    LockStatics& statics = Statics(GetEdition());
    // One flag serves the whole edition and is found anew for each handle. Without a motion source
    // the last samples stay stored, and GetPositionOffset relies on the flag to ignore them.
    statics.HasSixAxis = false;
    const auto hand = static_cast<Const::EHandleType>(handle);
    for (const auto& gamepad : m_Gamepads) {
        if (gamepad->HasSixAxis()) {
            statics.HasSixAxis = true;
            m_SixAxis[handle] = {gamepad->GetSixAxisAcceleration(hand, 0), gamepad->GetSixAxisAngularVelocity(hand, 0),
                                 gamepad->GetSixAxisRotation(hand, 0), Engine::Time::Now()};
            return;
        }
    }
}

void GamepadController::Lock(Engine::Edition edition) {
    LockStatics& statics = Statics(edition);
    // Locks nest: after two Lock calls the first Unlock leaves level 1, and only the second calls
    // OnInputUnlocked. The level rises before the callback runs, so Locked is already true inside
    // it.
    if (statics.LockLevel++ == 0 && statics.OnInputLocked) {
        statics.OnInputLocked();
    }
}

void GamepadController::Unlock(Engine::Edition edition) {
    LockStatics& statics = Statics(edition);
    // Keeps the level from falling below zero, where the next Lock would only bring it back to 0
    // and lock nothing.
    if (statics.LockLevel < 1) {
        ZADidaz::QBLog::Log("Error", "GamepadController.Unlock() failed, wasn't locked");
        return;
    }
    if (--statics.LockLevel == 0 && statics.OnInputUnlocked) {
        statics.OnInputUnlocked();
    }
}

bool GamepadController::Locked(Engine::Edition edition) {
    return Statics(edition).LockLevel > 0;
}

int GamepadController::LockLevel(Engine::Edition edition) {
    return Statics(edition).LockLevel;
}

// There is room for one callback, so a new one replaces the old; setting it while input is locked
// does not call it.
void GamepadController::SetOnInputLocked(std::function<void()> callback, Engine::Edition edition) {
    Statics(edition).OnInputLocked = std::move(callback);
}

void GamepadController::SetOnInputUnlocked(std::function<void()> callback, Engine::Edition edition) {
    Statics(edition).OnInputUnlocked = std::move(callback);
}

GamepadController* GamepadController::Live(Engine::Edition edition) {
    return static_cast<GamepadController*>(Statics(edition).Instance.Get());
}

// The fade is tested here but not in GetButtonState, which still returns the stored state during a
// fade.
bool GamepadController::Silenced(Engine::Edition edition) {
    return !Live(edition) || Host::IsFading() || Locked(edition);
}

// The player index is ignored, as Update reads the sources for player 0 alone.
EButtonState GamepadController::GetButtonState(Const::EGamepadButton button, Const::EHandleType handle, int,
                                               Engine::Edition edition) {
    const GamepadController* controller = Live(edition);
    if (!controller || Locked(edition)) {
        return EButtonState::Released;
    }
    return controller->m_ButtonsStates[HandleIndex(handle)][static_cast<size_t>(button)];
}

bool GamepadController::GetButton(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                                  Engine::Edition edition) {
    if (Silenced(edition)) {
        return false;
    }
    const EButtonState state = GetButtonState(button, handle, playerIdx, edition);
    return state == EButtonState::OnPress || state == EButtonState::Pressed;
}

bool GamepadController::GetButtonDown(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                                      Engine::Edition edition) {
    return !Silenced(edition) && GetButtonState(button, handle, playerIdx, edition) == EButtonState::OnPress;
}

bool GamepadController::GetButtonUp(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx,
                                    Engine::Edition edition) {
    return !Silenced(edition) && GetButtonState(button, handle, playerIdx, edition) == EButtonState::OnRelease;
}

// Reads the key itself, past the sources and their bindings, yet is silenced in the same way, even
// when the only reason is that no controller is live.
bool GamepadController::GetButtonDown(Engine::KeyCode key, Engine::Edition edition) {
    return !Silenced(edition) && Engine::Input::GetKeyDown(key);
}

bool GamepadController::GetButtonUp(Engine::KeyCode key, Engine::Edition edition) {
    return !Silenced(edition) && Engine::Input::GetKeyUp(key);
}

// Neither a lock nor a fade changes this value; the two threshold tests below check the lock
// themselves.
Engine::Vector2 GamepadController::GetStick(Const::EHandleType handle, int, Engine::Edition edition) {
    const GamepadController* controller = Live(edition);
    return controller ? controller->m_Sticks[HandleIndex(handle)] : Engine::Vector2{};
}

// True when the last Update carried the stick past the threshold, and until the next one. Squares
// are compared: a threshold of 0.5 becomes 0.25, so lengths 0.4 and then 0.6 (0.16 and 0.36) cross
// it. Stored squares end at 1, so a threshold of 1 or more is never crossed.
bool GamepadController::GetStickAsc(Engine::Vector2& stick, Const::EHandleType handle, int, float magnitudeThreshold,
                                    Engine::Edition edition) {
    stick = {};
    const GamepadController* controller = Live(edition);
    if (!controller || Locked(edition)) {
        return false;
    }
    const float threshold = magnitudeThreshold * magnitudeThreshold;
    const size_t index = HandleIndex(handle);
    const bool crossed =
        controller->m_PreviousSqrMagnitude[index] <= threshold && controller->m_SqrMagnitude[index] > threshold;
    if (crossed) {
        stick = controller->m_Sticks[index];
    }
    return crossed;
}

// The falling counterpart: lengths 0.6 and then 0.4 cross 0.5. The stick handed back is the new,
// shorter one, which is zero after a full release.
bool GamepadController::GetStickDesc(Engine::Vector2& stick, Const::EHandleType handle, int, float magnitudeThreshold,
                                     Engine::Edition edition) {
    stick = {};
    const GamepadController* controller = Live(edition);
    if (!controller || Locked(edition)) {
        return false;
    }
    const float threshold = magnitudeThreshold * magnitudeThreshold;
    const size_t index = HandleIndex(handle);
    const bool crossed =
        controller->m_PreviousSqrMagnitude[index] > threshold && controller->m_SqrMagnitude[index] <= threshold;
    if (crossed) {
        stick = controller->m_Sticks[index];
    }
    return crossed;
}

Engine::Vector3 GamepadController::GetSixAxisAcceleration(Const::EHandleType handle, int playerIdx,
                                                          Engine::Edition edition) {
    return GetSixAxisDataPoint(handle, playerIdx, edition).Acceleration;
}

Engine::Vector3 GamepadController::GetSixAxisAngularVelocity(Const::EHandleType handle, int playerIdx,
                                                             Engine::Edition edition) {
    return GetSixAxisDataPoint(handle, playerIdx, edition).AngularVelocity;
}

Engine::Quaternion GamepadController::GetSixAxisRotation(Const::EHandleType handle, int, Engine::Edition edition) {
    const GamepadController* controller = Live(edition);
    return controller ? controller->m_SixAxis[HandleIndex(handle)].Rotation : Engine::Quaternion{1.0f, 0, 0, 0};
}

SixAxisDataPoint GamepadController::GetSixAxisDataPoint(Const::EHandleType handle, int, Engine::Edition edition) {
    const GamepadController* controller = Live(edition);
    return controller ? controller->m_SixAxis[HandleIndex(handle)] : SixAxisDataPoint();
}

// Integrates the acceleration into velocity and the velocity into this frame's shift. The caller
// owns velocity and passes it back each time; it stays in the handle's own axes, and only the
// returned offset is rotated when localSpace is false.
Engine::Vector3 GamepadController::GetPositionOffset(Engine::Vector3& velocity, Const::EHandleType handle,
                                                     int playerIdx, bool localSpace, Engine::Edition edition) {
    if (!Statics(edition).HasSixAxis) {
        return {};
    }
    const SixAxisDataPoint sample = GetSixAxisDataPoint(handle, playerIdx, edition);
    const Engine::Vector3 a = sample.Acceleration;
    const Engine::Quaternion rotation = sample.Rotation;
    Engine::Vector3 down = Engine::QuaternionMath::Inverse(rotation) * Engine::Vector3{0.0f, -1.0f, 0.0f};
    down = glm::normalize(down);
    const float dt = Engine::Time::UnscaledDelta();
    // The reading's y and z are exchanged against those of down. Without rotation down is (0, -1,
    // 0), so a reading of (0, 0, -1) cancels it and leaves velocity unchanged.
    velocity.x += dt * (a.x - down.x) * c_Gravity;
    velocity.y += dt * (a.z - down.y) * c_Gravity;
    velocity.z += dt * (a.y - down.z) * c_Gravity;
    const Engine::Vector3 offset = velocity * dt;
    return localSpace ? offset : rotation * offset;
}

// Makes in place the exchange of y and z that GetPositionOffset does for itself; a second call
// undoes it.
void GamepadController::CorrectAcceleration(Engine::Vector3& acceleration) {
    std::swap(acceleration.y, acceleration.z);
}

Engine::Color GamepadController::GetMainColor(Const::EHandleType handle, int playerIdx, Engine::Edition edition) {
    const GamepadController* controller = Live(edition);
    // A live controller has no sources on the platforms that HasGamepadSources leaves out, and
    // front() on an empty list is undefined.
    if (!controller || controller->m_Gamepads.empty()) {
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    return controller->m_Gamepads.front()->GetMainColor(handle, playerIdx);
}

Engine::Color GamepadController::GetSubColor(Const::EHandleType handle, int playerIdx, Engine::Edition edition) {
    const GamepadController* controller = Live(edition);
    if (!controller || controller->m_Gamepads.empty()) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return controller->m_Gamepads.front()->GetSubColor(handle, playerIdx);
}

}  // namespace QBGame::Inputs
