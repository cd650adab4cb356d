/*
 * Holds the registered controllers and the input bindings of the players. Initialize builds a flat
 * table of default bindings, copies it into the save file's pattern together with a default
 * controller kind per player, and then starts the file. From then on bindings and chosen kinds are
 * read from and written to that file under text keys made of player, kind and button. A binding is
 * an int for a key or gesture, or a list for an axis, and the typed getters pick the form they
 * expect.
 */
#include "framework/controllers/ControllerManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/device/Device.h"
#include "engine/core/reflection/Enum.h"
#include "engine/input/KeyCode.h"
#include "framework/controllers/Controller.h"
#include "framework/saves/SaveFile.h"

namespace ZADidaz {
namespace {

// Nothing reads this object: constructing it during static initialisation is what ties the manager
// to its built-in entry.
const BuiltInManager<ControllerManager> c_ControllerManagerCreator(EBuiltInManager::ControllerManager);

constexpr int c_Kinds = static_cast<int>(EController::Count);
constexpr int c_Buttons = static_cast<int>(EButton::Count);
// The distance between two players' blocks in the table of defaults.
constexpr int c_SlotsPerPlayer = c_Kinds * c_Buttons;

template <class E>
std::string NameOf(E value) {
    // These names become parts of the save keys, so renaming a member of EController or EButton
    // makes bindings saved under the old name unreachable.
    return Engine::EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

/// The joystick buttons of a pad, by EButton: Left, Right, Up, Down, A, B, Start.
constexpr int c_PadButtons[c_Buttons] = {4, 5, 13, 3, 0, 1, 7};

}  // namespace

// The table gets its full size here because the accessors use at() and do not grow it.
ControllerManager::ControllerManager()
    : m_DefaultKeys(static_cast<size_t>(c_MaxPlayerCount * c_SlotsPerPlayer), Value(0)),
      m_SaveFile(MakeQBObject<SaveFile>("Controllers", SaveFile::EOutputMode::Json, 3)) {}

size_t ControllerManager::Slot(int playerId, EController ctrl, EButton btn) {
    // Blocks by player, then by kind, then by button. With 7 buttons, button 3 of kind 1 for
    // player 0 is slot 3 + 0 + 7 = 10. The arguments must be in range: button 7 of kind 0 would be
    // slot 7, which belongs to button 0 of kind 1, and at() rejects only slots outside the whole
    // table.
    return static_cast<size_t>(static_cast<int>(btn) + playerId * c_SlotsPerPlayer +
                               static_cast<int>(ctrl) * c_Buttons);
}

void ControllerManager::Initialize() {
    QBManager::Initialize();
    // Drops defaults from an earlier run, so bindings not set below read as 0.
    std::fill(m_DefaultKeys.begin(), m_DefaultKeys.end(), Value(0));
    using Engine::KeyCode;
    // Both key lists follow the order of EButton: Left, Right, Up, Down, A, B, Start.
    const KeyCode first[c_Buttons] = {KeyCode::J, KeyCode::L, KeyCode::I,    KeyCode::K,
                                      KeyCode::A, KeyCode::Q, KeyCode::Space};
    const KeyCode second[c_Buttons] = {KeyCode::LeftArrow,    KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow,
                                       KeyCode::RightControl, KeyCode::RightShift, KeyCode::Return};
    // Only players 0 and 1 get keyboard keys; a further player would keep 0.
    for (int btn = 0; btn < c_Buttons; ++btn) {
        SetDefaultInputData(0, EController::Keyboard, static_cast<EButton>(btn), static_cast<int>(first[btn]));
        SetDefaultInputData(1, EController::Keyboard, static_cast<EButton>(btn), static_cast<int>(second[btn]));
    }
    for (const EController pad : {EController::GamePad, EController::ArcadeStick}) {
        for (int player = 0; player < c_MaxPlayerCount; ++player) {
            for (int btn = 0; btn < c_Buttons; ++btn) {
                // Both pad kinds share one button table, and the player's number picks the
                // joystick: Left is button 4 on that player's own pad.
                const int key = static_cast<int>(Engine::JoystickKey(player, c_PadButtons[btn]));
                SetDefaultInputData(player, pad, static_cast<EButton>(btn), key);
            }
        }
    }
    for (int player = 0; player < c_MaxPlayerCount; ++player) {
        for (int btn = 0; btn < c_Buttons; ++btn) {
            // The continuous gestures from LeftMove (2) to LongTap (8), in the order of the buttons.
            SetDefaultInputData(player, EController::TouchScreen, static_cast<EButton>(btn), btn + 2);
        }
    }

    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    const bool touch =
        platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
    for (int player = 0; player < c_MaxPlayerCount; ++player) {
        for (int ctrl = 0; ctrl < c_Kinds; ++ctrl) {
            for (int btn = 0; btn < c_Buttons; ++btn) {
                const auto kind = static_cast<EController>(ctrl);
                const auto button = static_cast<EButton>(btn);
                // Reads the table filled above, so the defaults have to be complete before this
                // loop.
                m_SaveFile->AddPatternEntry(GetSaveKey(player, kind, button), GetDefaultInputData(player, kind, button),
                                            0);
            }
        }
        // The same key as GetController and SetController use; the platform decides only the
        // default, which a saved choice can replace.
        m_SaveFile->AddPatternEntry(GetControllerSaveKey(player),
                                    static_cast<int>(touch ? EController::TouchScreen : EController::Keyboard), 1);
    }
    // Comes last, so that the file starts with its whole pattern known.
    m_SaveFile->Initialize();
}

void ControllerManager::Update() {
    QBManager::Update();
    // From a copy, so that a controller may register or remove controllers.
    const std::vector<std::shared_ptr<Controller>> controllers = m_Controllers;
    // The copy also shares ownership, so a controller removed during the round stays alive until
    // the round ends.
    for (const std::shared_ptr<Controller>& controller : controllers) {
        if (controller && controller->Enabled()) {
            controller->Update();
        }
    }
}

void ControllerManager::Shutdown() {
    QBManager::Shutdown();
}

void ControllerManager::RegisterController(const std::shared_ptr<Controller>& ctrl, bool initializeCtrl) {
    if (!ctrl) {
        return;
    }
    if (initializeCtrl) {
        // Runs before the controller joins the list. Pass false for one that the caller has
        // already initialised.
        ctrl->Initialize();
    }
    // No check for duplicates: a controller registered twice is updated twice a round.
    m_Controllers.push_back(ctrl);
}

void ControllerManager::UnRegisterController(const std::shared_ptr<Controller>& ctrl) {
    if (!ctrl) {
        return;
    }
    ctrl->Shutdown();
    // Removes every entry of this controller, so one call undoes repeated registrations.
    std::erase(m_Controllers, ctrl);
}

EController ControllerManager::GetController(int playerId) const {
    // A missing value or one that is not an int gives the kind numbered 0. The number is cast
    // without a range check.
    return static_cast<EController>(m_SaveFile->GetValue(GetControllerSaveKey(playerId)).TryAs<int>().value_or(0));
}

void ControllerManager::SetController(int playerId, EController ctrl) {
    m_SaveFile->SetValue(GetControllerSaveKey(playerId), static_cast<int>(ctrl));
    m_SaveFile->WriteSave();
}

Value ControllerManager::GetInputData(int playerId, EController ctrl, EButton btn) const {
    // Gives the binding in whichever form it was saved; the getters below narrow it.
    return m_SaveFile->GetValue(GetSaveKey(playerId, ctrl, btn));
}

int ControllerManager::GetInputAsKeyCode(int playerId, EController ctrl, EButton btn) const {
    // An axis binding is a list, so here it reads as 0, the same as an unset key.
    return GetInputData(playerId, ctrl, btn).TryAs<int>().value_or(0);
}

int ControllerManager::GetInputAsGesture(int playerId, EController ctrl, EButton btn) const {
    // Keys and gestures share one entry and one int form. The number does not tell which it is;
    // the controller kind does.
    return GetInputAsKeyCode(playerId, ctrl, btn);
}

ArrayListPtr ControllerManager::GetInputAsAxis(int playerId, EController ctrl, EButton btn) const {
    // Null when the entry holds a key or gesture instead of an axis.
    return GetInputData(playerId, ctrl, btn).TryAs<ArrayListPtr>().value_or(nullptr);
}

void ControllerManager::SetInputData(int playerId, EController ctrl, EButton btn, const Value& data) {
    // The setters for keys, gestures and axes all end here, so a new binding replaces the old one
    // whatever its form, and each call writes the file.
    m_SaveFile->SetValue(GetSaveKey(playerId, ctrl, btn), data);
    m_SaveFile->WriteSave();
}

void ControllerManager::SetInputAsKeyCode(int playerId, EController ctrl, EButton btn, int key) {
    SetInputData(playerId, ctrl, btn, key);
}

void ControllerManager::SetInputAsGesture(int playerId, EController ctrl, EButton btn, int key) {
    SetInputData(playerId, ctrl, btn, key);
}

void ControllerManager::SetInputAsAxis(int playerId, EController ctrl, EButton btn, const std::string& axisName,
                                       int axisSign) {
    // The list holds the axis name first and its sign second; readers rely on that order. It goes
    // under the same entry as a key would.
    SetInputData(playerId, ctrl, btn, std::make_shared<ArrayList>(ArrayList{Value(axisName), Value(axisSign)}));
}

void ControllerManager::SaveInputs() {
    m_SaveFile->WriteSave();
}

void ControllerManager::SetDefaultInputData(int playerId, EController ctrl, EButton btn, const Value& key) {
    // Throws std::out_of_range for a slot outside the table. Initialize resets the table and then
    // copies it into the pattern, so a default set before it is lost, and one set after it changes
    // the table alone.
    m_DefaultKeys.at(Slot(playerId, ctrl, btn)) = key;
}

Value ControllerManager::GetDefaultInputData(int playerId, EController ctrl, EButton btn) const {
    return m_DefaultKeys.at(Slot(playerId, ctrl, btn));
}

std::string ControllerManager::GetSaveKey(int playerId, EController ctrl, EButton btn) {
    // Player 0's keyboard key for Left is stored as "0-Keyboard-Left-Key". Changing this format
    // cuts off saved bindings.
    return fmt::format("{}-{}-{}-Key", playerId, NameOf(ctrl), NameOf(btn));
}

std::string ControllerManager::GetSaveAxis(int playerId, EController ctrl, EButton btn) {
    // The ending keeps this key apart from the one GetSaveKey makes for the same input.
    return fmt::format("{}-{}-{}-Axis", playerId, NameOf(ctrl), NameOf(btn));
}

std::string ControllerManager::GetControllerSaveKey(int playerId) {
    return fmt::format("{}-Controller", playerId);
}

std::string ControllerManager::GetAxisName(EAxis axis, int ctrlIdx) {
    // Indices count from 0 but axis names from 1: index 0 gives a name ending in "_1".
    return fmt::format("{}_{}", NameOf(axis), ctrlIdx + 1);
}

}  // namespace ZADidaz
