#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/scene/AudioClip.h"

/// Recording into a clip that the caller polls once per frame. A device is named as in Devices(); an empty name stands
/// for the first. Main thread only.
namespace Engine::Microphone {

/// The rates at which a device records, in hertz; both 0 for an unknown device.
struct Capabilities {
    int MinFrequency = 0;
    int MaxFrequency = 0;
};

std::vector<std::string> Devices();
Capabilities GetDeviceCaps(std::string_view device);

/// A mono clip that fills from now on; null, with an error line, if the device cannot record.
Ref<AudioClip> Start(std::string_view device, bool loop, int lengthSeconds, int frequency);
void End(std::string_view device);
bool IsRecording(std::string_view device);
/// The frame of the clip that is written next.
int GetPosition(std::string_view device);

}  // namespace Engine::Microphone
