/*
 * Runs a clip through a chain of sample providers and plays what comes out. Each processing
 * operation decodes its own copy of the clip, wraps it in a filter, a pitch shifter or a mix, and
 * hands the outermost provider to PlayWithEngine. That method pulls the chain until it is empty
 * and puts the result on the source as a new clip. The clip has to be set before the processing
 * operations do anything, and they leave it unchanged.
 */
#include "app/voicebench/AudioTest.h"

#include <memory>
#include <vector>

#include "app/audio/AllPassSampleProvider.h"
#include "app/audio/AudioClipSampleProvider.h"
#include "app/audio/HighPassSampleProvider.h"
#include "app/audio/HighShelfSampleProvider.h"
#include "app/audio/LowPassSampleProvider.h"
#include "app/audio/LowShelfSampleProvider.h"
#include "app/audio/MixingSampleProvider.h"
#include "app/audio/NotchSampleProvider.h"
#include "app/audio/PeakBandPassSampleProvider.h"
#include "app/audio/PeakingEQSampleProvider.h"
#include "app/audio/SkirtBandPassSampleProvider.h"
#include "app/audio/SmbPitchShiftingSampleProvider.h"
#include "engine/ui/controls/Button.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<AudioTest> c_AudioTestType;

// The most that one read may deliver, counted in single floats of the buffer and not in frames:
// for a stereo clip 1024 floats are 512 frames.
constexpr int c_BlockSize = 1024;
// Shared by the plain shifter and the robot's two shifted voices. The shifter advances by frame
// size over oversampling, here 4096 / 4 = 1024 samples. The frame size has to stay a power of two
// for its FFT.
constexpr int c_ShifterFrameSize = 4096;
constexpr int c_ShifterOversampling = 4;

using Provider = std::unique_ptr<Audio::ISampleProvider>;

/// A decoded copy of the clip, or null when its data did not load (the error is logged).
Provider ClipProvider(Engine::AudioClip& clip) {
    auto provider = std::make_unique<Audio::AudioClipSampleProvider>(clip);
    if (!provider->WaveFormat()) {
        return nullptr;
    }
    return provider;
}

}  // namespace

void AudioTest::Describe(Engine::TypeBuilder<AudioTest>& type) {
    type.Field("m_PlayButton", &AudioTest::m_PlayButton);
    type.Field("m_FilteredPlayButton", &AudioTest::m_FilteredPlayButton);
    type.Field("m_Source", &AudioTest::m_Source);
    type.Field("m_Clip", &AudioTest::m_Clip);
    type.Field("m_Filter", &AudioTest::m_Filter);
    type.Field("m_Frequency", &AudioTest::m_Frequency);
    type.Field("m_QualityFactor", &AudioTest::m_QualityFactor);
    type.Field("m_Gain", &AudioTest::m_Gain);
    type.Field("m_ShelfSlope", &AudioTest::m_ShelfSlope);
    type.Field("m_Pitch", &AudioTest::m_Pitch);
    type.Field("m_RobotPitchRange", &AudioTest::m_RobotPitchRange);
    type.Method("PlaySoundWithEngine", &AudioTest::PlaySoundWithEngine);
    type.Method("ReplaySoundWithEngine", &AudioTest::ReplaySoundWithEngine);
    type.Method("PlayEngineSoundWithTonvikAndFilters", &AudioTest::PlayEngineSoundWithTonvikAndFilters);
    type.Method("PlayEngineSoundWithTonvikAndHighLevelFilters",
                &AudioTest::PlayEngineSoundWithTonvikAndHighLevelFilters);
    type.Method("PlayRobotSound", &AudioTest::PlayRobotSound);
}

void AudioTest::Awake() {
    Behaviour::Awake();
    if (m_FilteredPlayButton) {
        m_FilteredPlayButton->OnClick.Subscribe(this, &AudioTest::PlayEngineSoundWithTonvikAndFilters);
    }
}

void AudioTest::PlaySoundWithEngine() {
    if (m_Source && m_Clip) {
        m_Source->SetClip(m_Clip.Get());
        m_Source->Play();
    }
}

// Plays whatever clip the source holds now. After a processed run that is the processed result,
// not m_Clip.
void AudioTest::ReplaySoundWithEngine() {
    if (m_Source && m_Source->Clip()) {
        m_Source->Play();
    }
}

void AudioTest::PlayEngineSoundWithTonvikAndFilters() {
    if (!m_Clip) {
        return;
    }
    // A new provider for each run, because reading uses it up. It is then moved into the filter,
    // which owns it from there on.
    Provider source = ClipProvider(*m_Clip);
    if (!source) {
        return;
    }
    Provider chain;
    // The settings in use depend on the filter: the band and pass filters take frequency and
    // quality factor, the peaking equaliser adds the gain, and the two shelves take the slope in
    // place of the quality factor.
    switch (m_Filter) {
        case EFilterType::LowPass:
            chain = std::make_unique<Audio::LowPassSampleProvider>(std::move(source), m_Frequency, m_QualityFactor);
            break;
        case EFilterType::HighPass:
            chain = std::make_unique<Audio::HighPassSampleProvider>(std::move(source), m_Frequency, m_QualityFactor);
            break;
        case EFilterType::SkirtBandPass:
            chain =
                std::make_unique<Audio::SkirtBandPassSampleProvider>(std::move(source), m_Frequency, m_QualityFactor);
            break;
        case EFilterType::PeakBandPass:
            chain =
                std::make_unique<Audio::PeakBandPassSampleProvider>(std::move(source), m_Frequency, m_QualityFactor);
            break;
        case EFilterType::Notch:
            chain = std::make_unique<Audio::NotchSampleProvider>(std::move(source), m_Frequency, m_QualityFactor);
            break;
        case EFilterType::AllPass:
            chain = std::make_unique<Audio::AllPassSampleProvider>(std::move(source), m_Frequency, m_QualityFactor);
            break;
        case EFilterType::PeakingEQ:
            chain = std::make_unique<Audio::PeakingEQSampleProvider>(std::move(source), m_Frequency, m_QualityFactor,
                                                                     m_Gain);
            break;
        case EFilterType::LowShelf:
            chain =
                std::make_unique<Audio::LowShelfSampleProvider>(std::move(source), m_Frequency, m_ShelfSlope, m_Gain);
            break;
        case EFilterType::HighShelf:
            chain =
                std::make_unique<Audio::HighShelfSampleProvider>(std::move(source), m_Frequency, m_ShelfSlope, m_Gain);
            break;
        default:
            // None, or a number outside the enum, passes the bare copy on, so the chain is never
            // null when it is dereferenced below.
            chain = std::move(source);
            break;
    }
    PlayWithEngine(*chain);
}

void AudioTest::PlayEngineSoundWithTonvikAndHighLevelFilters() {
    if (!m_Clip) {
        return;
    }
    Provider source = ClipProvider(*m_Clip);
    if (!source) {
        return;
    }
    // It can live on the stack because PlayWithEngine reads it to the end before it returns.
    Audio::SmbPitchShiftingSampleProvider shifter(std::move(source), c_ShifterFrameSize, c_ShifterOversampling,
                                                  m_Pitch);
    PlayWithEngine(shifter);
}

void AudioTest::PlayRobotSound() {
    if (!m_Clip) {
        return;
    }
    // Each voice needs its own provider, since a shared one would have a single read position and
    // the voices would take samples from each other. The conditions stop decoding at the first
    // failure, and a null last voice then stands for a failure of any of the three.
    Provider low = ClipProvider(*m_Clip);
    Provider plain = low ? ClipProvider(*m_Clip) : nullptr;
    Provider high = plain ? ClipProvider(*m_Clip) : nullptr;
    if (!high) {
        return;
    }
    std::vector<Provider> voices;
    // The range holds two pitch factors, not limits to choose between. With the defaults 0.5 and
    // 2.0 one voice sounds an octave below the plain one and the other an octave above it.
    voices.push_back(std::make_unique<Audio::SmbPitchShiftingSampleProvider>(
        std::move(low), c_ShifterFrameSize, c_ShifterOversampling, m_RobotPitchRange.x));
    voices.push_back(std::move(plain));
    voices.push_back(std::make_unique<Audio::SmbPitchShiftingSampleProvider>(
        std::move(high), c_ShifterFrameSize, c_ShifterOversampling, m_RobotPitchRange.y));
    Audio::MixingSampleProvider mix(std::move(voices));
    PlayWithEngine(mix);
}

// Its callers have already checked m_Clip, whose sample count, channels and rate shape the new
// clip. A chain must therefore keep the length and the channel layout of its source.
void AudioTest::PlayWithEngine(Audio::ISampleProvider& sampleProvider) {
    Engine::Ref<Engine::AudioClip> result =
        Engine::AudioClip::Create("Test", m_Clip->Samples(), m_Clip->Channels(), m_Clip->Frequency());
    if (!result) {
        return;
    }
    // Both factors are widened before the multiplication, so a long clip cannot overflow an int.
    // 48000 samples in 2 channels need 96000 floats.
    std::vector<float> buffer(static_cast<size_t>(m_Clip->Samples()) * static_cast<size_t>(m_Clip->Channels()));
    // Every chain ends at a copy of the clip, so the reads fill the buffer exactly; a read never goes past its end.
    int offset = 0;
    // A read may return less than a full block, so the offset moves by what came back, and zero
    // ends the loop. For 96000 floats that is 93 reads of 1024, one of 768 and a last one of 0.
    while (const int n = sampleProvider.Read(buffer, offset, c_BlockSize)) {
        offset += n;
    }
    result->SetData(buffer);
    m_Source->SetClip(result.Get());
    m_Source->Play();
}

}  // namespace QBGame::Gameplay
