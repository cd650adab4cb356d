/*
 * Records from a named device into a fresh clip by way of the audio system. Each call that takes a
 * name turns it into a driver index first, and no state is kept here. The caller starts a
 * recording, follows it with GetPosition() and ends it under the same name.
 */
#include "engine/audio/scene/Microphone.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/log/Log.h"

namespace Engine::Microphone {
namespace {

/// One past the last driver for an unknown name.
int DriverNamed(std::string_view device) {
    // Listed anew at each call, so an index is not kept while the devices change. Of two devices
    // with the same name, the first is found.
    const std::vector<std::string> names = Devices();
    return device.empty() ? 0 : static_cast<int>(std::ranges::find(names, device) - names.begin());
}

}  // namespace

std::vector<std::string> Devices() {
    auto& system = Audio::AudioSystem::Instance();
    std::vector<std::string> names(system.RecordDriverCount());
    for (int driver = 0; driver < std::ssize(names); ++driver) {
        names[driver] = system.GetRecordDriverInfo(driver)->Name;
    }
    return names;
}

Capabilities GetDeviceCaps(std::string_view device) {
    const auto info = Audio::AudioSystem::Instance().GetRecordDriverInfo(DriverNamed(device));
    return info ? Capabilities{info->Rate, info->Rate} : Capabilities{};
}

Ref<AudioClip> Start(std::string_view device, bool loop, int lengthSeconds, int frequency) {
    // The whole length is allocated up front: 10 s at 44100 Hz makes 441000 mono frames.
    const Ref<AudioClip> clip = AudioClip::Create("Microphone", lengthSeconds * frequency, 1, frequency);
    if (!clip) {
        return nullptr;
    }
    const Audio::Result result =
        Audio::AudioSystem::Instance().RecordStart(DriverNamed(device), clip->GetSound(), loop);
    if (result != Audio::Result::Ok) {
        Log::Error(fmt::format("Microphone.Start() failed - {}", Audio::ToString(result)));
        // The handle to a destroyed clip reads as null, so the return below gives null after a
        // failure.
        DestroyImmediate(clip);
    }
    return clip;
}

void End(std::string_view device) {
    Audio::AudioSystem::Instance().RecordStop(DriverNamed(device));
}

bool IsRecording(std::string_view device) {
    return Audio::AudioSystem::Instance().IsRecording(DriverNamed(device));
}

int GetPosition(std::string_view device) {
    const auto recording = Audio::AudioSystem::Instance().GetRecording(DriverNamed(device));
    // The count of written frames runs on past the clip's end, so it is wrapped: 450000 written
    // into 441000 frames gives 9000. A result of 0 can also mean that there is no recording, which
    // IsRecording() tells apart.
    return recording ? static_cast<int>(recording->FramesWritten() % recording->Target()->Frames()) : 0;
}

}  // namespace Engine::Microphone
