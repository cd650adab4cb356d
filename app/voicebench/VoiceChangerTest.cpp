/*
 * Decodes a clip, reduces it to one channel, changes its pitch and formant in place and plays the
 * result. PlayPitchedSound does the work in m_AudioData, which keeps the processed samples for
 * AudioData until the next run, and Play wraps them in a new clip shaped like m_Clip.
 */
#include "app/voicebench/VoiceChangerTest.h"

#include "app/audio/VoiceFilter.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<VoiceChangerTest> c_VoiceChangerTestType;

}  // namespace

void VoiceChangerTest::Describe(Engine::TypeBuilder<VoiceChangerTest>& type) {
    type.Field("m_Source", &VoiceChangerTest::m_Source);
    type.Field("m_Clip", &VoiceChangerTest::m_Clip);
    type.Field("m_Pitch", &VoiceChangerTest::m_Pitch);
    type.Field("m_Formant", &VoiceChangerTest::m_Formant);
    type.Method("PlaySound", &VoiceChangerTest::PlaySound);
    type.Method("ReplaySound", &VoiceChangerTest::ReplaySound);
    type.Method("PlayPitchedSound", &VoiceChangerTest::PlayPitchedSound);
}

void VoiceChangerTest::PlaySound() {
    if (m_Source && m_Clip) {
        m_Source->SetClip(m_Clip.Get());
        m_Source->Play();
    }
}

void VoiceChangerTest::ReplaySound() {
    if (m_Source && m_Source->Clip()) {
        m_Source->Play();
    }
}

void VoiceChangerTest::PlayPitchedSound() {
    // The samples come from m_Clip, yet the source must hold a clip too; PlaySound is one way to
    // put it there.
    if (!m_Source || !m_Source->Clip() || !m_Clip) {
        return;
    }
    if (m_Clip->LoadState() != Engine::AudioDataLoadState::Loaded) {
        m_Clip->LoadAudioData();
    }
    // The state is read again after the load request. A clip that is still not loaded ends the run
    // with an error, and m_AudioData keeps the previous result.
    if (m_Clip->LoadState() != Engine::AudioDataLoadState::Loaded) {
        const auto state = static_cast<int64_t>(m_Clip->LoadState());
        Engine::Log::Error("Clip Loading error : " + Engine::EnumTableOf<Engine::AudioDataLoadState>().NameOf(state));
        return;
    }
    const int channels = m_Clip->Channels();
    m_AudioData.assign(static_cast<size_t>(m_Clip->Samples()) * static_cast<size_t>(channels), 0.0f);
    if (!m_AudioData.empty()) {
        m_Clip->GetData(m_AudioData, 0);
    }

    // The changer takes one channel: the first of each frame goes in, and what comes out goes to every channel.
    const size_t frames = channels > 0 ? m_AudioData.size() / static_cast<size_t>(channels) : 0;
    std::vector<double> voice(frames);
    for (size_t k = 0; k < frames; ++k) {
        voice[k] = m_AudioData[k * static_cast<size_t>(channels)];
    }
    // There is no separate output: the changed samples replace the input in voice.
    Audio::filter(voice.data(), static_cast<int32_t>(voice.size()), m_Clip->Frequency(), m_Pitch, m_Formant);
    for (size_t k = 0; k < frames; ++k) {
        for (int channel = 0; channel < channels; ++channel) {
            // In a stereo clip frame 3 was read from index 6, and its changed value goes to
            // indices 6 and 7.
            m_AudioData[k * static_cast<size_t>(channels) + static_cast<size_t>(channel)] =
                static_cast<float>(voice[k]);
        }
    }
    Play(m_AudioData);
}

void VoiceChangerTest::Play(const std::vector<float>& data) {
    // The clip takes its shape from m_Clip, so data must hold samples times channels floats.
    Engine::Ref<Engine::AudioClip> result =
        Engine::AudioClip::Create("Test", m_Clip->Samples(), m_Clip->Channels(), m_Clip->Frequency());
    if (!result) {
        return;
    }
    result->SetData(data);
    m_Source->SetClip(result.Get());
    m_Source->Play();
}

}  // namespace QBGame::Gameplay
