#pragma once

#include <string>

#include "engine/core/object/Object.h"

namespace Engine::Audio {

/// A number that shapes an event, or as a global one all events.
struct EventParameter {
    static void Describe(TypeBuilder<EventParameter>& type);

    /// Brings the value into the range. Without a seek speed the final value follows at once.
    void Set(float value);
    /// Moves the final value towards the one that was set.
    void Advance(float seconds);

    std::string Name;
    float Minimum = 0.0f;
    float Maximum = 1.0f;
    float SeekSpeed = 0.0f;  // per second
    float Value = 0.0f;
    float FinalValue = 0.0f;  // what is heard
};

}  // namespace Engine::Audio
