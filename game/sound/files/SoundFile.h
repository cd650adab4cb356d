#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/sound/events/AudioSpectrum.h"
#include "game/sound/events/Sound.h"

namespace Engine::Audio {
class Channel;
class Sound;
}  // namespace Engine::Audio

namespace Quorvel {

/// One audio file streamed from disk, with volume, looping, position, pitch nudging, an optional analyser, and fades
/// placed on the mixer's clock. Held by shared_ptr, so that a pending fade-out can tell whether it is still there.
/// Main thread only; the fades themselves run in the mixer.
class SoundFile : public Sound {
public:
    /// Creates no sound; the 2024 code keeps such a placeholder.
    SoundFile() = default;
    /// A file that cannot be opened is logged and leaves an empty handle.
    SoundFile(const std::string& path, bool createAudioSpectrum);
    ~SoundFile() override;

    /// Plays from the start. A fade-out that was going to stop the previous play is cancelled.
    void Play(bool loop, Group group, bool halfSpectrum) override;
    /// Plays on the master group, trying again each frame while the play fails.
    Engine::Routine PlayAsync(bool loop, Group group, bool halfSpectrum) override;
    /// Calls OnSoundStopped, also when nothing was playing.
    void Stop() override;
    void Pause(bool pause) override;
    /// Lets go of the file; a second call and later plays do nothing.
    void Destroy() override;
    /// Needs a channel.
    void CreateAudioSpectrum(int bins) override;
    const std::vector<float>* GetSpectrum() override;
    void DestroyAudioSpectrum() override;

    bool IsPlaying() const;
    /// Playing, with a fade-out that ends in a stop.
    bool IsStopping() const { return IsPlaying() && m_FadingBeforeStop; }
    void SetVolume(float volume);
    /// The channel's volume; 0 without a channel.
    float GetVolume() const;
    std::uint32_t GetPositionMs() const;
    void SetPositionMs(std::uint32_t milliseconds);
    /// In milliseconds; 0, with an error line, without a file.
    std::uint32_t GetSoundLength() const;
    /// Moves the frequency `thousandth` per mille up or down from the one it started at; 0 restores that one.
    void AdjustFrequency(bool up, int thousandth);
    /// A ramp on the channel from one volume to another, starting now.
    void SetFade(float seconds, float sourceVolume, float targetVolume);
    /// The ramp, then a stop after `seconds` of real time, unless the file was played or stopped meanwhile.
    Engine::Routine SetFadeAndStop(float seconds, float sourceVolume, float targetVolume);

    const std::shared_ptr<Engine::Audio::Channel>& Channel() const { return m_Channel; }
    bool HasSound() const { return m_Sound != nullptr; }
    const std::string& Path() const { return m_Path; }
    float Volume() const { return m_Volume; }
    float InitialFrequency() const { return m_InitialFrequency; }

    std::function<void()> OnSoundStopped;

private:
    static Engine::Routine RunPlayAsync(std::weak_ptr<Sound> self, bool loop);
    static Engine::Routine RunStopLater(std::weak_ptr<Sound> self, float seconds, std::uint64_t play);
    void SetUpChannel(bool loop, int spectrumBins);
    /// Ends the previous play at once, as a new play replaces it.
    void EndPreviousPlay();

    std::shared_ptr<Engine::Audio::Sound> m_Sound;
    std::shared_ptr<Engine::Audio::Channel> m_Channel;
    std::unique_ptr<AudioSpectrum> m_AudioSpectrum;
    std::string m_Path;
    float m_Volume = 1.0f;
    float m_InitialFrequency = 0.0f;
    bool m_FadingBeforeStop = false;
    std::uint64_t m_Plays = 0;  // counts plays and stops, so that a late fade-out can tell it is stale
};

}  // namespace Quorvel
