/*
 * Turns the input settings into named axes and works out their values. The constructor reads the
 * settings file into a map, in which a plain axis listens to all gamepads and one listed for each
 * gamepad is stored once per gamepad under a numbered name. Find looks an axis up, and its Value
 * then asks Input for the keys and sticks of the current frame, so nothing here changes from frame
 * to frame.
 */
#include "engine/input/InputAxes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr float c_StickDeadZone = 0.19f;

// Fail must not return, as the value is dereferenced right after it.
template <class E>
E ReadAxisEnum(const Node& node) {
    const std::optional<E> value = ParseEnum<E>(node.AsText());
    if (!value) {
        node.Fail(fmt::format("\"{}\" is no {}", node.AsText(), EnumTableOf<E>().typeName));
    }
    return *value;
}

/// A name is a key's, or "Pad." and a gamepad button's.
std::vector<KeyCode> ReadAxisKeys(const Node& names, std::optional<int> gamepad) {
    std::vector<KeyCode> keys;
    for (const Node& name : names.Items()) {
        const std::string& text = name.AsText();
        // An unknown button after "Pad." is tried as a key name next, and fails there if it is
        // none.
        const auto button = text.starts_with("Pad.") ? ParseEnum<GamepadButton>(text.substr(4)) : std::nullopt;
        if (button) {
            // Relies on a gamepad's key codes following the order of GamepadButton. "Pad.X" is
            // button 2: JoystickButton0 + 2 without a gamepad, JoystickKey(1, 0) + 2 for gamepad
            // 1.
            const KeyCode first = gamepad ? JoystickKey(*gamepad, 0) : KeyCode::JoystickButton0;
            keys.push_back(static_cast<KeyCode>(static_cast<int>(first) + static_cast<int>(*button)));
        } else if (const std::optional<KeyCode> key = KeyCodeFromName(text)) {
            keys.push_back(*key);
        } else {
            name.Fail(fmt::format("\"{}\" is no key", text));
        }
    }
    return keys;
}

InputAxis ReadAxis(const Node& node, std::optional<int> gamepad) {
    InputAxis axis{.Gamepad = gamepad};
    for (const auto& [key, value] : node.Members()) {
        if (key == "positive") {
            axis.Positive = ReadAxisKeys(value, gamepad);
        } else if (key == "negative") {
            axis.Negative = ReadAxisKeys(value, gamepad);
        } else if (key == "stick") {
            axis.Stick = ReadAxisEnum<GamepadAxis>(value);
        } else {
            value.Fail(fmt::format("an input axis has no field \"{}\"", key));
        }
    }
    return axis;
}

}  // namespace

// Keys give -1, 0 or 1, and opposite keys cancel out. A stick replaces that only when tilted
// further, so a held key outweighs it, tilts being clamped to -1 to 1. With no key held, tilts of
// 0.1, -0.6 and 0.4 on three gamepads give -0.6; 0.1 lies in the dead zone.
float InputAxis::Value() const {
    float value = (std::ranges::any_of(Positive, &Input::GetKey) ? 1.0f : 0.0f) -
                  (std::ranges::any_of(Negative, &Input::GetKey) ? 1.0f : 0.0f);
    if (!Stick) {
        return value;
    }
    for (int gamepad = Gamepad.value_or(0); gamepad <= Gamepad.value_or(c_GamepadCount - 1); ++gamepad) {
        const float tilt = Input::GetGamepadAxis(gamepad, *Stick);
        if (std::abs(tilt) > std::max(c_StickDeadZone, std::abs(value))) {
            value = tilt;
        }
    }
    return value;
}

InputAxes::InputAxes() {
    Log::Guarded([this] { Read(ContentFiles::ReadYaml("Settings/Input")); });
}

const InputAxis& InputAxes::Find(std::string_view name) {
    if (const auto found = m_Axes.find(name); found != m_Axes.end()) {
        return found->second;
    }
    Log::Error(fmt::format("The input settings have no axis \"{}\"", name));
    // Storing an empty axis under the name makes the next Find succeed, which keeps the error to
    // one report. Map references stay valid when others are inserted.
    return m_Axes[std::string(name)];
}

void InputAxes::Read(const Node& settings) {
    for (const auto& [name, node] : settings["axes"].Members()) {
        m_Axes[name] = ReadAxis(node, std::nullopt);
    }
    for (const auto& [name, node] : settings["axesOfEachGamepad"].Members()) {
        for (int gamepad = 0; gamepad < c_GamepadCount; ++gamepad) {
            // Names count from 1 and gamepads from 0: "Fire" becomes "Fire_1" for gamepad 0.
            m_Axes[fmt::format("{}_{}", name, gamepad + 1)] = ReadAxis(node, gamepad);
        }
    }
}

}  // namespace Engine
