/*
 * Plays one stream at a time on one mixer channel: a play ends the one before, starts a paused
 * channel, sets it up and then releases it. The volume is kept here and given to each new channel,
 * while position, frequency and fades act on the current channel and do nothing without one.
 * m_Plays ties a waiting fade-out to the play it was started for. The routines hold the object
 * weakly while they wait, so they do not keep a dropped file alive.
 */
#include "game/sound/files/SoundFile.h"

#include <string_view>

#include "engine/audio/files/SoundFiles.h"
#include "engine/audio/mixer/Channel.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Mixer.h"
#include "engine/audio/mixer/Result.h"
#include "engine/audio/mixer/Sound.h"
#include "engine/core/log/Log.h"
#include "game/sound/manager/FmodManager.h"

namespace Quorvel {
namespace {

std::string Name(Engine::Audio::Result result) {
    return std::string(Engine::Audio::ToString(result));
}

}  // namespace

SoundFile::SoundFile(const std::string& path, bool createAudioSpectrum) : m_Path(path) {
    const Engine::Audio::Result result = Engine::Audio::OpenStream(path, m_Sound);
    if (result != Engine::Audio::Result::Ok) {
        Engine::Log::Error("createSound returns " + Name(result) + " - filepath : " + path);
        // A null handle is how Play, PlayAsync and GetSoundLength recognise a file that failed to
        // open.
        m_Sound.reset();
    }
    m_CreateAudioSpectrum = createAudioSpectrum;
}

SoundFile::~SoundFile() {
    if (m_Channel) {
        m_Channel->Stop();
    }
}

// Unlike Stop, this does not call OnSoundStopped, so a replay goes unannounced. The analyser goes
// first because its Destroy is given the channel, which is dropped below.
void SoundFile::EndPreviousPlay() {
    ++m_Plays;
    m_FadingBeforeStop = false;
    DestroyAudioSpectrum();
    if (m_Channel) {
        m_Channel->Stop();
        m_Channel.reset();
    }
}

void SoundFile::Play(bool loop, Group group, bool halfSpectrum) {
    if (!m_Sound) {
        Engine::Log::Error("playSound error, FMOD.Sound is null, please check createSound");
        return;
    }
    EndPreviousPlay();
    // Starts paused, so that loop, volume and analyser are in place before anything is heard.
    m_Channel = FmodManager::System().Play(m_Sound, group, true);
    if (!m_Channel) {
        Engine::Log::Error("playSound returns " + Name(Engine::Audio::Result::InvalidHandle));
        return;
    }
    SetUpChannel(loop, SpectrumBins(halfSpectrum));
    m_Channel->SetPaused(false);
}

void SoundFile::SetUpChannel(bool loop, int spectrumBins) {
    // AdjustFrequency scales this value, so it has to be read before any nudge.
    m_InitialFrequency = m_Channel->Frequency();
    m_Channel->SetLoop(loop);
    m_Channel->SetVolume(m_Volume);
    if (m_CreateAudioSpectrum) {
        CreateAudioSpectrum(spectrumBins);
    }
}

Engine::Routine SoundFile::PlayAsync(bool loop, Group /*group*/, bool /*halfSpectrum*/) {
    return RunPlayAsync(weak_from_this(), loop);
}

Engine::Routine SoundFile::RunPlayAsync(std::weak_ptr<Sound> self, bool loop) {
    auto file = std::static_pointer_cast<SoundFile>(self.lock());
    if (!file) {
        co_return;
    }
    if (!file->m_Sound) {
        Engine::Log::Error("playSound error, FMOD.Sound is null, please check createSound");
        co_return;
    }
    file->EndPreviousPlay();
    for (;;) {
        file->m_Channel = FmodManager::System().Play(file->m_Sound, nullptr, true);
        if (file->m_Channel) {
            break;
        }
        Engine::Log::Info("playSound res " + Name(Engine::Audio::Result::InvalidHandle));
        // Lets go of the file during the wait, so that its owner can destroy it; the lock
        // afterwards then fails and the routine ends.
        file.reset();
        co_await Engine::NextFrame();
        file = std::static_pointer_cast<SoundFile>(self.lock());
        if (!file || !file->m_Sound) {
            co_return;
        }
    }
    // Read the starting frequency here too, or a later AdjustFrequency would set it to 0.
    file->SetUpChannel(loop, SpectrumBins(false));
    file->m_Channel->SetPaused(false);
}

void SoundFile::Stop() {
    // A fade-out still waiting sees the changed count and leaves the next play alone.
    ++m_Plays;
    m_FadingBeforeStop = false;
    DestroyAudioSpectrum();
    if (m_Channel) {
        m_Channel->SetPaused(false);
        m_Channel->Stop();
    }
    // Comes last, so that a handler which starts a new play finds the old one already ended.
    if (OnSoundStopped) {
        OnSoundStopped();
    }
}

void SoundFile::Pause(bool pause) {
    if (IsPlaying()) {
        m_Channel->SetPaused(pause);
    }
}

void SoundFile::Destroy() {
    if (!m_Sound) {
        return;
    }
    if (m_Channel) {
        m_Channel->Stop();
    }
    m_Sound.reset();
}

bool SoundFile::IsPlaying() const {
    return m_Channel && m_Channel->IsPlaying();
}

void SoundFile::SetVolume(float volume) {
    m_Volume = volume;
    if (m_Channel) {
        m_Channel->SetVolume(volume);
    }
}

float SoundFile::GetVolume() const {
    return m_Channel ? m_Channel->Volume() : 0.0f;
}

std::uint32_t SoundFile::GetPositionMs() const {
    return m_Channel ? m_Channel->PositionMs() : 0;
}

void SoundFile::SetPositionMs(std::uint32_t milliseconds) {
    if (m_Channel) {
        m_Channel->SetPositionMs(milliseconds);
    }
}

std::uint32_t SoundFile::GetSoundLength() const {
    if (!m_Sound) {
        Engine::Log::Error("GetSoundLength Error - no handle");
        return 0;
    }
    // Multiplying before dividing keeps parts of a second even in whole-number arithmetic: 66150
    // frames at a rate of 44100 give 1500 ms, not 1000.
    return static_cast<std::uint32_t>(m_Sound->Frames() * 1000 / m_Sound->Rate());
}

void SoundFile::AdjustFrequency(bool up, int thousandth) {
    if (!m_Channel) {
        return;
    }
    const float current = m_Channel->Frequency();
    if (thousandth == 0) {
        if (current != m_InitialFrequency) {
            m_Channel->SetFrequency(m_InitialFrequency);
        }
        return;
    }
    const float offset = static_cast<float>(thousandth) / 1000.0f;
    // Scales the starting frequency, not the current one, so nudges do not add up: from 44100, 50
    // up gives 46305, and 50 down after that gives 41895.
    m_Channel->SetFrequency(m_InitialFrequency * (up ? 1.0f + offset : 1.0f - offset));
}

void SoundFile::SetFade(float seconds, float sourceVolume, float targetVolume) {
    if (!m_Channel) {
        return;
    }
    const std::uint64_t start = m_Channel->DspClock();
    // The length is counted in the channel's own frames, as the fade points were always placed.
    const auto length = static_cast<std::uint64_t>(m_Channel->Frequency() * seconds);
    // Two points make the ramp: at a frequency of 48000 and 0.5 seconds, the second lies 24000
    // after the first.
    m_Channel->AddFadePoint(start, sourceVolume);
    m_Channel->AddFadePoint(start + length, targetVolume);
}

// Not a coroutine itself, so the ramp and the flag are set during the call, and the current
// m_Plays is handed over before any wait.
Engine::Routine SoundFile::SetFadeAndStop(float seconds, float sourceVolume, float targetVolume) {
    SetFade(seconds, sourceVolume, targetVolume);
    m_FadingBeforeStop = true;
    return RunStopLater(weak_from_this(), seconds, m_Plays);
}

Engine::Routine SoundFile::RunStopLater(std::weak_ptr<Sound> self, float seconds, std::uint64_t play) {
    co_await Engine::RealSeconds(seconds);
    const auto file = std::static_pointer_cast<SoundFile>(self.lock());
    // With a count of 3 at the fade, a later play or stop makes it 4 and this stop is skipped. Of
    // two fade-outs in one play, the one that ends first stops the sound and makes the other
    // stale.
    if (file && file->m_Plays == play) {
        file->Stop();
    }
}

void SoundFile::CreateAudioSpectrum(int bins) {
    m_FreqBins = bins;
    if (!m_Channel) {
        return;
    }
    // Takes an earlier analyser off the channel before the new one is attached.
    DestroyAudioSpectrum();
    m_AudioSpectrum = AudioSpectrum::Create(m_Channel.get(), bins);
}

const std::vector<float>* SoundFile::GetSpectrum() {
    return m_AudioSpectrum ? m_AudioSpectrum->ReadLatest() : nullptr;
}

void SoundFile::DestroyAudioSpectrum() {
    if (!m_AudioSpectrum) {
        return;
    }
    m_AudioSpectrum->Destroy(m_Channel.get());
    m_AudioSpectrum.reset();
}

}  // namespace Quorvel
