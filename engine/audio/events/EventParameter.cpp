/*
 * Holds the requested value apart from the final value, which moves towards it at a limited speed.
 */
#include "engine/audio/events/EventParameter.h"

#include <algorithm>

namespace Engine::Audio {

void EventParameter::Describe(TypeBuilder<EventParameter>& type) {
    type.Field("name", &EventParameter::Name);
    type.Field("min", &EventParameter::Minimum);
    type.Field("max", &EventParameter::Maximum);
    type.Field("seekSpeed", &EventParameter::SeekSpeed);
    type.Field("value", &EventParameter::Value);
    type.AfterLoad([](EventParameter& parameter) { parameter.FinalValue = parameter.Value; });
}

void EventParameter::Set(float value) {
    // Nested min and max, unlike std::clamp, stay defined when Minimum exceeds Maximum; a NaN
    // becomes Minimum.
    Value = std::max(Minimum, std::min(value, Maximum));
    Advance(0.0f);
}

void EventParameter::Advance(float seconds) {
    // At a seek speed of 2, a step of 0.1 seconds takes 0 to at most 0.2.
    const float reach = SeekSpeed * seconds;
    FinalValue = SeekSpeed > 0.0f ? std::clamp(Value, FinalValue - reach, FinalValue + reach) : Value;
}

}  // namespace Engine::Audio
