/*
 * Wraps a SampleSound as an engine object that is either made in memory or loaded from a file.
 * Create and FromFile both hand their sound to Take, which records the format and marks the clip
 * loaded. A clip with a file can drop its samples and read them again later, which GetSound does
 * on demand.
 */
#include "engine/audio/scene/AudioClip.h"

#include <fmt/format.h>

#include "engine/audio/files/SoundFiles.h"
#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Node.h"

namespace Engine {
namespace {

Ref<Object> ImportAudioClip(const AssetImporter::Request& request) {
    return AudioClip::FromFile(request.file);
}

const AssetImporter c_AudioClipImporter(&TypeOf<AudioClip>, {".wav", ".ogg"}, &ImportAudioClip);

}  // namespace

Ref<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    // Null for a format outside SoundFormat's limits, such as 0 frames or 9 channels.
    auto sound = Audio::SampleSound::Create({frequency, channels, samples});
    if (!sound) {
        Log::Error(fmt::format("AudioClip.Create() failed - {} cannot have {} frames of {} channels at {} Hz", name,
                               samples, channels, frequency));
        return nullptr;
    }
    Ref<AudioClip> clip = Engine::Create<AudioClip>();
    clip->SetName(std::move(name));
    clip->Take(std::move(sound));
    return clip;
}

Ref<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::shared_ptr<Audio::SampleSound> sound;
    if (const Audio::Result result = Audio::LoadSound(file, sound); result != Audio::Result::Ok) {
        // An import fails with an exception, whereas LoadAudioData reports the same failure
        // through its state and return value.
        throw DataError(fmt::format("{}: not a whole WAV or Ogg sound ({})", file.string(), Audio::ToString(result)));
    }
    Ref<AudioClip> clip = Engine::Create<AudioClip>();
    clip->SetName(file.stem().string());
    // The path is what later allows UnloadAudioData and a reload.
    clip->m_File = file;
    clip->Take(std::move(sound));
    return clip;
}

float AudioClip::Length() const {
    return Frequency() > 0 ? static_cast<float>(Samples()) / static_cast<float>(Frequency()) : 0.0f;
}

bool AudioClip::LoadAudioData() {
    if (m_Sound) {
        return true;
    }
    std::shared_ptr<Audio::SampleSound> sound;
    if (Audio::LoadSound(m_File, sound) != Audio::Result::Ok) {
        m_LoadState = AudioDataLoadState::Failed;
        return false;
    }
    Take(std::move(sound));
    return true;
}

bool AudioClip::UnloadAudioData() {
    // A clip without a file could not get its samples back, so it keeps them.
    if (m_File.empty()) {
        return false;
    }
    // Drops the clip's own reference; whoever still holds the sound keeps its samples alive.
    // m_Format stays as it was. A reload reads the file anew, without what SetData wrote.
    m_Sound = nullptr;
    m_LoadState = AudioDataLoadState::Unloaded;
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (!CanCopyAt(offsetSamples)) {
        return false;
    }
    // Data that runs past the end goes on at the clip's start.
    m_Sound->ReadAround(offsetSamples, data);
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (!CanCopyAt(offsetSamples)) {
        return false;
    }
    m_Sound->WriteAround(offsetSamples, data);
    return true;
}

std::shared_ptr<Audio::SampleSound> AudioClip::GetSound() {
    // The result is ignored because a failed load leaves m_Sound null, and the caller gets that
    // null.
    LoadAudioData();
    return m_Sound;
}

void AudioClip::Take(std::shared_ptr<Audio::SampleSound> sound) {
    // The format is read before the move below empties `sound`.
    m_Format = sound->Format();
    m_Sound = std::move(sound);
    m_LoadState = AudioDataLoadState::Loaded;
}

}  // namespace Engine
