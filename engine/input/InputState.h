#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"

namespace Engine {

/// What InputFeed writes and Input reads. Not for use outside this folder.
struct InputState {
    /// Applies one report, or answers false when it has to wait for the next frame.
    using Report = std::function<bool(InputState&)>;
    using KeySet = std::bitset<c_KeyCodeCount>;

    /// Where and when a finger last came down, to count taps.
    struct Tap {
        Vector2 Position{};
        float Age = 0.0f;  // seconds
        int Count = 0;
    };

    static InputState& Get() { return ProcessState<InputState>(); }

    std::deque<Report> Pending;
    float DeltaTime = 0.0f;

    std::vector<Touch> Touches;
    std::vector<int64_t> Contacts;  // one for each of Touches
    Tap LastTap;
    bool MultiTouch = true;

    bool MouseIsFinger = true;
    bool MouseHovers = false;
    Vector2 MousePosition{};
    Vector2 Wheel{};

    KeySet Held;
    KeySet Down;
    KeySet Up;
    std::vector<Keystroke> Keystrokes;

    std::vector<std::string> GamepadNames;
    std::array<std::array<float, static_cast<size_t>(GamepadAxis::Count)>, c_GamepadCount> GamepadAxes{};

    Vector3 Acceleration{0.0f, -1.0f, 0.0f};
};

}  // namespace Engine
