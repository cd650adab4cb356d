#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/Node.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// The keys and the stick behind one name.
struct InputAxis {
    std::vector<KeyCode> Positive;
    std::vector<KeyCode> Negative;
    std::optional<GamepadAxis> Stick;
    std::optional<int> Gamepad;  // whose stick; any gamepad's without one

    float Value() const;
};

/// The named axes of the input settings, read from the content on first use.
class InputAxes {
public:
    InputAxes();

    /// An unknown name is reported once, and gives an axis that never moves.
    const InputAxis& Find(std::string_view name);

private:
    void Read(const Node& settings);

    std::map<std::string, InputAxis, std::less<>> m_Axes;
};

}  // namespace Engine
