#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/mixer/SampleSound.h"
#include "engine/content/Asset.h"

namespace Engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

/// A sound as an asset: a WAV or Ogg file of the content, or samples made at run time.
class AudioClip : public Asset {
public:
    /// A silent clip of `samples` frames. Null, with an error line, if the mixer could not play that format.
    static Ref<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    /// Throws DataError if the file is missing, cut or no sound.
    static Ref<AudioClip> FromFile(const std::filesystem::path& file);

    /// Frames, that is samples per channel.
    int Samples() const { return static_cast<int>(m_Format.Frames); }
    int Channels() const { return m_Format.Channels; }
    int Frequency() const { return m_Format.Rate; }
    /// In seconds.
    float Length() const;

    AudioDataLoadState LoadState() const { return m_LoadState; }
    /// Decodes the file again after an unload, at once.
    bool LoadAudioData();
    /// Frees the samples of a clip that came from a file. What is playing plays on.
    bool UnloadAudioData();

    /// Copy interleaved samples from frame `offsetSamples` on, going on at the start when they reach the end. False if
    /// the samples are not loaded or the offset lies outside the clip.
    bool GetData(std::span<float> data, int offsetSamples = 0) const;
    bool SetData(std::span<const float> data, int offsetSamples = 0);

    /// What the mixer plays; loads it if need be, and is null if that fails.
    std::shared_ptr<Audio::SampleSound> GetSound();

private:
    void Take(std::shared_ptr<Audio::SampleSound> sound);
    bool CanCopyAt(int offsetSamples) const { return m_Sound && offsetSamples >= 0 && offsetSamples < Samples(); }

    std::filesystem::path m_File;
    Audio::SoundFormat m_Format;
    std::shared_ptr<Audio::SampleSound> m_Sound;
    AudioDataLoadState m_LoadState = AudioDataLoadState::Unloaded;
};

}  // namespace Engine
