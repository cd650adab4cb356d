#pragma once

#include <string>
#include <vector>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/GameObject.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// Benches on an object of their own with a source, over clips of the content, and a mixer that the test steps.
class VoiceBenchFixture : public EngineFixture {
protected:
    /// A sound of the content, as "Sounds/Bench/<name>".
    void AddVoice(const std::string& name, const std::vector<float>& samples, int channels = 1, int rate = 48000) {
        Signals::WriteSound(TempFolder() / "content" / "Sounds" / "Bench" / (name + ".wav"), samples, rate, channels);
    }

    void RemoveVoice(const std::string& name) {
        std::filesystem::remove(TempFolder() / "content" / "Sounds" / "Bench" / (name + ".wav"));
    }

    template <class Bench>
    Engine::Ref<Bench> MakeBench(const std::string& component, const std::string& fields) {
        const Engine::Ref<Engine::GameObject> object =
            Build("name: Bench\nAudioSource: {}\n" + component + ": {source: ., " + fields + "}");
        m_Source = object->GetComponent<Engine::AudioSource>();
        return object->GetComponent<Bench>();
    }

    Engine::Ref<Engine::AudioSource> Source() const { return m_Source; }

    /// Every sample of the clip that the source was last given.
    std::vector<float> Played() const {
        const Engine::Ref<Engine::AudioClip> clip = m_Source->Clip();
        std::vector<float> samples(static_cast<size_t>(clip->Samples() * clip->Channels()));
        clip->GetData(samples);
        return samples;
    }

    /// The left side of the next blocks at the mixer's output.
    static std::vector<float> Heard(int blocks) {
        return Signals::Side(Engine::Audio::AudioSystem::Instance().Step(blocks), 0);
    }

private:
    Engine::SettingOverride m_Output{"audio.output", "stepped"};
    Engine::Ref<Engine::AudioSource> m_Source;
};

}  // namespace Testing
