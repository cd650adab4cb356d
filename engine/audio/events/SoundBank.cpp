/*
 * Maps the fields of a sound bank to content and answers two questions about the loaded data: how
 * loud a layer is at a parameter value, and whether a reference means a given event.
 */
#include "engine/audio/events/SoundBank.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/devices/NameGuid.h"

namespace Engine::Audio {
namespace {

const Registered<SoundBank> c_SoundBankType;

}  // namespace

void EventLayer::Describe(TypeBuilder<EventLayer>& type) {
    type.Field("sound", &EventLayer::Sound);
    type.Field("stream", &EventLayer::Stream);
    type.Field("volume", &EventLayer::Volume);
    type.Field("pitch", &EventLayer::Pitch);
    type.Field("parameter", &EventLayer::Parameter);
    type.Field("curve", &EventLayer::Curve);
}

float EventLayer::VolumeAt(float value) const {
    if (Curve.empty()) {
        return Volume;
    }
    // Finds the first point strictly above the value. With points (0, 0) and (10, 1), value 5 and
    // Volume 0.5, the result is 0.5 * 0.5 = 0.25.
    const auto next = std::ranges::find_if(Curve, [value](const auto& point) { return point[0] > value; });
    // Outside the curve the nearest end's volume holds. Past this check a previous point exists
    // and lies at or below the value, so the divisor further down is above zero even when points
    // repeat.
    if (next == Curve.begin() || next == Curve.end()) {
        return Volume * (next == Curve.begin() ? Curve.front() : Curve.back())[1];
    }
    const auto [fromValue, fromVolume] = *(next - 1);
    const auto [toValue, toVolume] = *next;
    return Volume * std::lerp(fromVolume, toVolume, (value - fromValue) / (toValue - fromValue));
}

void EventDefinition::Describe(TypeBuilder<EventDefinition>& type) {
    type.Field("path", &EventDefinition::Path);
    type.Field("guid", &EventDefinition::Id);
    type.Field("bus", &EventDefinition::Bus);
    type.Field("loop", &EventDefinition::Loop);
    type.Field("volume", &EventDefinition::Volume);
    type.Field("fadeOut", &EventDefinition::FadeOut);
    type.Field("range", &EventDefinition::Range);
    type.Field("parameters", &EventDefinition::Parameters);
    type.Field("layers", &EventDefinition::Layers);
}

bool EventDefinition::IsNamedBy(const EventReference& reference) const {
    // Paths compare as text, so an event that has its own GUID is still found by its path.
    if (!reference.Path.empty()) {
        return reference.Path == Path;
    }
    // Both the explicit GUID and the one made from the path match. Without the null check, a null
    // reference would match every event that leaves out its GUID.
    return !reference.IsNull() && (reference == Id || reference.Id == GuidOfName(Path));
}

void SoundBank::Describe(TypeBuilder<SoundBank>& type) {
    type.Field("loadAtStart", &SoundBank::LoadAtStart);
    type.Field("buses", &SoundBank::BusVolumes);
    type.Field("parameters", &SoundBank::Parameters);
    type.Field("events", &SoundBank::Events);
}

}  // namespace Engine::Audio
