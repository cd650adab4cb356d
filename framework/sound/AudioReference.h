#pragma once

#include <memory>
#include <string>

#include "engine/audio/scene/AudioClip.h"

namespace ZADidaz::Sound {

class AudioElement;
class SoundManager;

/// The clip path behind a key of the sound manager, with a volume that is only stored. Making one makes the sound
/// manager. Main thread only.
class AudioReference {
public:
    AudioReference();
    explicit AudioReference(std::string clipPath, float volume = 1.0f, bool recorded = false);
    virtual ~AudioReference() = default;

    /// Called before each new element of the key.
    virtual void OnNewAudioElement() {}
    virtual void InitializeAudioElement(AudioElement& audioElement);
    virtual Engine::Ref<Engine::AudioClip> LoadClip();
    virtual std::string ClipPath() const { return m_ClipPath; }
    virtual void SetClipPath(std::string path) { m_ClipPath = std::move(path); }
    virtual float Volume() const { return m_Volume; }
    virtual void SetVolume(float volume) { m_Volume = volume; }

    /// Made by one of the manager's replay registrations.
    bool Recorded() const { return m_Recorded; }
    Engine::Ref<Engine::AudioClip> Clip() { return LoadClip(); }

protected:
    static SoundManager& Manager();

private:
    static void FetchManager();

    std::string m_ClipPath;
    bool m_Recorded = false;
    float m_Volume = 1.0f;
};

}  // namespace ZADidaz::Sound
