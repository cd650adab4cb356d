/*
 * Moves and turns a transform by keyboard and mouse, once per frame. Update flips the lock first,
 * then adjusts the Shift factor, moves and turns the camera, and handles the presets last, so a
 * stored preset includes this frame's movement. The lock stops only movement and turning; presets,
 * speed keys and the help toggle go on working. Presets pass through the preferences as text,
 * while the placement to return to after a preview stays in members.
 */
#include "framework/cameras/FlyCamera.h"

#include <fmt/format.h>

#include "engine/core/storage/Preferences.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/debug/Gui.h"
#include "framework/debug/ScreenDevice.h"
#include "framework/serialization/Str.h"

namespace ZADidaz {
namespace {

const Engine::Registered<FlyCamera> c_FlyCameraType;

using Engine::Input;
using Engine::KeyCode;

constexpr int c_FunctionKeys = 12;
constexpr int c_RightButton = 1;

// The empty first line leaves room for the lock state, which OnGUI draws at the top of the same
// area.
constexpr const char* c_Help =
    "\n"
    "FlyCamera shortcuts...\n"
    "\n"
    "Move: Arrows\n"
    "Modulate move speed: Shift\n"
    "Modulate move speed modulation: + and -\n"
    "\n"
    "Create Preset: Control + F1 - F12\n"
    "Goto Preset: Shift + F1 - F12\n"
    "Previsualize Preset: F1 - F12\n"
    "\n"
    "Lock / Unlock Camera: Right Click\n"
    "\n"
    "\n"
    "A few more ajustments can be made on this script (Look for Camera3D)\n"
    "\n"
    "\n"
    "\n"
    "Deactivate FlyCam: F + C\n"
    "Show / Hide Help: H\n";

// Needs F1 to F12 to be consecutive in KeyCode: number 3 gives F1 + 2, which is F3.
KeyCode FunctionKey(int number) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
}

bool ShiftHeld() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

bool ControlHeld() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}

Engine::Vector3 MousePosition() {
    const Engine::Vector2 mouse = Input::MousePosition();
    return {mouse.x, mouse.y, 0};
}

}  // namespace

void FlyCamera::Describe(Engine::TypeBuilder<FlyCamera>& type) {
    type.Field("m_HelpColor", &FlyCamera::m_HelpColor);
    type.Field("m_MainSpeed", &FlyCamera::m_MainSpeed);
    type.Field("m_ShiftModulation", &FlyCamera::m_ShiftModulation);
    type.Field("m_Shift", &FlyCamera::m_Shift);
    type.Field("m_MouseSensitivity", &FlyCamera::m_MouseSensitivity);
    type.Field("m_ParentNode", &FlyCamera::m_ParentNode);
    type.Field("m_TargetNode", &FlyCamera::m_TargetNode);
    type.Field("m_FreeTargeting", &FlyCamera::m_FreeTargeting);
    type.Field("m_Locked", &FlyCamera::m_Locked);
    type.Field("m_DisplayGuiAtStart", &FlyCamera::m_DisplayGuiAtStart);
}

std::string FlyCamera::PositionKey(int functionKey) {
    return fmt::format("F{}Pos", functionKey);
}

std::string FlyCamera::RotationKey(int functionKey) {
    return fmt::format("F{}Rot", functionKey);
}

void FlyCamera::Start() {
    // Without this the first mouse delta would be measured from (0, 0) and swing the view.
    m_LastMouse = MousePosition();
}

void FlyCamera::OnEnable() {
    // Runs at each enabling, so a choice made with H lasts only until the camera is enabled again.
    m_DisplayGui = m_DisplayGuiAtStart;
}

void FlyCamera::Update() {
    QBBehaviour::Update();
    if (Input::GetMouseButtonDown(c_RightButton)) {
        m_Locked = !m_Locked;
    }
    ModulateSpeed();
    UpdateTransform();
    UpdatePresets();
    if (Input::GetKeyDown(KeyCode::H)) {
        m_DisplayGui = !m_DisplayGui;
    }
}

// One step per key press, by multiplication: with a modulation of 0.1, minus takes 0.5 to 0.45,
// and plus then gives 0.495, not 0.5 again.
void FlyCamera::ModulateSpeed() {
    if (Input::GetKeyDown(KeyCode::KeypadMinus) || Input::GetKeyDown(KeyCode::Minus)) {
        m_Shift *= 1 - m_ShiftModulation;
    } else if (Input::GetKeyDown(KeyCode::KeypadPlus) || Input::GetKeyDown(KeyCode::Plus)) {
        m_Shift *= 1 + m_ShiftModulation;
    }
}

void FlyCamera::UpdateTransform() {
    if (!m_Locked) {
        if (m_TargetNode) {
            // A target switches free targeting off for good: it does not come back when the target
            // is removed.
            m_FreeTargeting = false;
        }
        Move();
        Orient();
    }
    // Followed while locked too, or unlocking would turn the camera by all the mouse movement made
    // in the meantime.
    m_LastMouse = MousePosition();
}

void FlyCamera::Move() {
    Engine::Transform& trans = *GetTransform();
    // A parent replaces the arrow keys entirely; the camera sits exactly at its position.
    if (m_ParentNode) {
        trans.SetPosition(m_ParentNode->Position());
        return;
    }
    Engine::Vector3 direction(0);
    const auto add = [&](KeyCode key, Engine::Vector3 axis) {
        if (Input::GetKey(key)) {
            direction += axis;
        }
    };
    add(KeyCode::UpArrow, trans.Forward());
    add(KeyCode::DownArrow, -trans.Forward());
    add(KeyCode::LeftArrow, -trans.Right());
    add(KeyCode::RightArrow, trans.Right());
    add(KeyCode::PageUp, trans.Up());
    add(KeyCode::PageDown, -trans.Up());
    // With the defaults, Shift gives 25 * 0.5 = 12.5 units per second. A factor raised above 1
    // makes Shift speed the flight up.
    if (ShiftHeld()) {
        direction *= m_Shift;
    }
    const float step = m_MainSpeed * Engine::Time::Delta();
    Engine::Vector3 change = direction * step;
    // Control keeps the height. The vertical part is dropped, not turned into forward motion, so a
    // steep view covers less ground.
    if (ControlHeld()) {
        change.y = 0;
    }
    trans.SetPosition(trans.Position() + change);
}

// The target wins over the mouse, and the mouse over the parent's angles, unless a parent is set
// without free targeting.
void FlyCamera::Orient() {
    Engine::Transform& trans = *GetTransform();
    if (m_TargetNode) {
        trans.LookAt(m_TargetNode->Position());
        return;
    }
    if (!m_ParentNode || m_FreeTargeting) {
        const Engine::Vector3 delta = MousePosition() - m_LastMouse;
        const Engine::Vector3 angles = trans.EulerAngles();
        // At 0.25 degrees per pixel, 40 pixels to the right add 10 degrees to y. Roll is set to 0
        // each time.
        trans.SetEulerAngles({angles.x - delta.y * m_MouseSensitivity, angles.y + delta.x * m_MouseSensitivity, 0});
        return;
    }
    trans.SetEulerAngles(m_ParentNode->EulerAngles());
}

void FlyCamera::UpdatePresets() {
    Engine::Transform& trans = *GetTransform();
    for (int number = 1; number <= c_FunctionKeys; ++number) {
        const KeyCode key = FunctionKey(number);
        if (Input::GetKeyDown(key)) {
            // Control is tested before Shift, so holding both stores the preset.
            if (ControlHeld()) {
                Engine::Preferences::SetString(PositionKey(number), Data::Str::ToString(trans.Position()));
                Engine::Preferences::SetString(RotationKey(number), Data::Str::ToString(trans.Rotation()));
            } else if (ShiftHeld()) {
                // Only the position key is looked up; this relies on position and rotation being
                // stored together.
                if (Engine::Preferences::HasKey(PositionKey(number))) {
                    GoToPreset(number);
                    m_Locked = true;
                }
            } else if (Engine::Preferences::HasKey(PositionKey(number)) && !m_PrevisualizeKey) {
                // The placement must be saved before the jump. A second function key is ignored
                // during a preview, or it would overwrite the saved placement with a preset's.
                m_LastPosition = trans.Position();
                m_LastRotation = trans.Rotation();
                m_PrevisualizeKey = key;
                GoToPreset(number);
            }
        }
        // Only the key that began the preview ends it. Tested after the press, so a press and
        // release within one frame still restores the placement.
        if (Input::GetKeyUp(key) && m_PrevisualizeKey == key) {
            trans.SetPosition(m_LastPosition);
            trans.SetRotation(m_LastRotation);
            m_PrevisualizeKey.reset();
        }
    }
}

void FlyCamera::GoToPreset(int functionKey) {
    Engine::Transform& trans = *GetTransform();
    const std::string position = Engine::Preferences::GetString(PositionKey(functionKey));
    const std::string rotation = Engine::Preferences::GetString(RotationKey(functionKey));
    // The text comes from Str::ToString in UpdatePresets; both directions must keep the same
    // format for old presets to load.
    trans.SetPosition(Data::Str::FromString(position, Engine::Vector3(0, 1, 0)));
    trans.SetRotation(Data::Str::FromString(rotation, Engine::Quaternion(1, 0, 0, 0)));
}

void FlyCamera::OnGUI() {
    if (!m_DisplayGui) {
        return;
    }
    const Engine::Rect area = EngineGUI::ScreenDevice::CreateRect(0.05f, 0.05f, 0.9f, 0.9f);
    // A copy, so the colour and alignment set here do not change the skin's label style.
    Engine::GuiStyle style = Engine::Gui::Skin().Label;
    style.Alignment = Engine::TextAlignment::TopRight;
    style.Normal.TextColor = m_HelpColor;
    Engine::Gui::Label(area, c_Help, style);
    style.Normal.TextColor = m_Locked ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 1, 0, 1);
    Engine::Gui::Label(area, fmt::format("Locked: {}\n", m_Locked ? "True" : "False"), style);
}

}  // namespace ZADidaz
