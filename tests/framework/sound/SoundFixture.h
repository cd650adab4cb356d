#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/mixer/MixFormat.h"
#include "engine/audio/scene/AudioClip.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "framework/log/QBLog.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// A sound manager with a music manager, fed clips made in the test, whose frames are three mixer blocks long so that
/// the clock and the output move together.
class SoundFixture : public EngineFixture {
public:
    static constexpr double c_Frame = 3 * Engine::Audio::c_BlockSeconds;

    SoundFixture() {
        ZADidaz::QBLog::EnableLogType("Sound", true);
        ZADidaz::QBLog::EnableLogType(ZADidaz::Sound::MusicManager::c_Tag, true);
        Sound = ZADidaz::Sound::SoundManager::Instance();
        Sound->SetLoadClipMethod([this](const std::string& path) {
            const auto found = m_Clips.find(path);
            return found == m_Clips.end() ? Engine::Ref<Engine::AudioClip>() : found->second;
        });
    }

    /// A clip of a sine at `frequency` hertz and full amplitude 0.8, registered under its path as the key.
    Engine::Ref<Engine::AudioClip> AddTone(const std::string& path, double frequency, float seconds) {
        const int frames = static_cast<int>(seconds * Engine::Audio::c_MixRate);
        const Engine::Ref<Engine::AudioClip> clip =
            Engine::AudioClip::Create(path, frames, 1, Engine::Audio::c_MixRate);
        clip->SetData(Signals::Sine(frequency, 0.8f, frames));
        m_Clips[path] = clip;
        Sound->AddClipPath(path, path);
        return clip;
    }

    /// Frames of the title: the clock moves, the managers update, the mixer plays. Gives one side of the output.
    std::vector<float> Run(double seconds) {
        std::vector<float> heard;
        const int frames = static_cast<int>(seconds / c_Frame + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            Engine::FrameLoop::Step(c_Frame);
            Sound->Update();
            if (m_MusicOn) {
                ZADidaz::Sound::MusicManager::Instance()->Update();
            }
            const std::vector<float> side = Signals::Side(Engine::Audio::AudioSystem::Instance().Step(3));
            heard.insert(heard.end(), side.begin(), side.end());
        }
        return heard;
    }

    /// The amplitude of a frequency in the last 0.1 s of `heard`.
    static float Tail(const std::vector<float>& heard, double frequency) {
        const size_t count = std::min<size_t>(heard.size(), 4800);
        return Signals::AmplitudeAt(std::span(heard).last(count), frequency);
    }

    std::shared_ptr<ZADidaz::Sound::MusicManager> Music() {
        m_MusicOn = true;
        return ZADidaz::Sound::MusicManager::Instance();
    }

    std::shared_ptr<ZADidaz::Sound::SoundManager> Sound;

private:
    Engine::SettingOverride m_Output{"audio.output", "stepped"};
    std::map<std::string, Engine::Ref<Engine::AudioClip>> m_Clips;
    bool m_MusicOn = false;
};

}  // namespace Testing
