#pragma once

#include <string>

#include "engine/core/reflection/Json.h"
#include "sdk/services/telemetry/TelemetryPack.h"

namespace Kavrin {

/// The base of typed events. A typed event lists its fields for the engine's reflection, and states its parameter
/// layout's version as `static constexpr int EventVersion`.
class TelemetryEvent {
public:
    virtual ~TelemetryEvent() = default;
};

namespace TelemetryExtensions {

/// The event class's own EventVersion; 0 for a null event or a class that states none.
template <class T>
int GetVersion(const T* event) {
    if (event == nullptr) {
        return 0;
    }
    if constexpr (requires { T::EventVersion; }) {
        return T::EventVersion;
    } else {
        return 0;
    }
}

}  // namespace TelemetryExtensions

namespace TelemetrySerializer {

/// One JSON object of the event's reflected fields, with no type member: what SubmitEvent takes as its data.
template <class T>
std::string Serialize(const T& instance) {
    return Engine::Json::ToJson(instance);
}

}  // namespace TelemetrySerializer

namespace TelemetryUtils {

/// Copies of an event and of a pack header, sharing nothing with them.
Kavrin::Api::Telemetry::TelemetryEventBaseEntry ConvertEvent(const Kavrin::Api::Telemetry::TelemetryEventBaseEntry& ev);
Kavrin::Api::Telemetry::TelemetryPackHeader ConvertHeader(const Kavrin::Api::Telemetry::TelemetryPackHeader& header);

}  // namespace TelemetryUtils

}  // namespace Kavrin
