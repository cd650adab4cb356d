#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/events/EventParameter.h"
#include "engine/audio/events/EventReference.h"
#include "engine/content/Asset.h"

namespace Engine::Audio {

/// One of the sounds that an event plays together.
struct EventLayer {
    static void Describe(TypeBuilder<EventLayer>& type);

    /// The layer's volume when its parameter has this value.
    float VolumeAt(float value) const;

    std::string Sound;  // a content path, without the extension
    bool Stream = false;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    std::string Parameter;                    // of the event, or a global one
    std::vector<std::array<float, 2>> Curve;  // rising values of the parameter, each with its volume
};

/// An event as a bank describes it.
struct EventDefinition {
    static void Describe(TypeBuilder<EventDefinition>& type);

    bool IsNamedBy(const EventReference& reference) const;

    std::string Path;
    EventReference Id;  // optional: without it the event's GUID is made from its path
    std::string Bus = "bus:/";
    bool Loop = false;
    float Volume = 1.0f;
    float FadeOut = 0.05f;  // seconds
    float Range = 0.0f;     // the distance at which the event falls silent; 0 for one without a place
    std::vector<EventParameter> Parameters;
    std::vector<EventLayer> Layers;
};

/// A file of Sounds/Banks: events, with the buses and global parameters that they use. docs/audio.md has an example.
class SoundBank : public DataAsset {
public:
    static void Describe(TypeBuilder<SoundBank>& type);

    bool LoadAtStart = true;
    std::map<std::string, float> BusVolumes;
    std::vector<EventParameter> Parameters;
    std::vector<EventDefinition> Events;
};

}  // namespace Engine::Audio
