#pragma once

#include <complex>
#include <span>
#include <vector>

#include "engine/audio/effects/RealFft.h"

namespace QBGame::Audio {

/// Moves the pitch of one channel by a factor with a short-time Fourier transform, frame by frame, keeping the tempo:
/// the published smbPitchShift method. Given a formant factor, it also keeps the spectral envelope apart from the
/// harmonics, so that pitch and formants move separately. The output lags the input by FrameSize() - StepSize()
/// samples. Main thread only.
class PhaseVocoder {
public:
    /// `frameSize` is a power of two; `oversampling` frames overlap each sample.
    PhaseVocoder(int frameSize, int oversampling, float sampleRate);

    int FrameSize() const { return m_FrameSize; }
    int StepSize() const { return m_StepSize; }
    int Latency() const { return m_FrameSize - m_StepSize; }

    void SetPitch(float pitch) { m_Pitch = pitch; }
    /// 0 leaves the envelope with the harmonics, which then move together.
    void SetFormant(float formant) { m_Formant = formant; }

    /// In place; the samples come out delayed by Latency().
    void Process(std::span<float> samples);

private:
    void ProcessFrame();
    void Analyse();
    void Shift();
    void Synthesise();
    /// A smooth curve through the peaks of the analysed magnitudes.
    void EstimateEnvelope();
    float EnvelopeAt(float bin) const;

    int m_FrameSize;
    int m_Oversampling;
    int m_StepSize;
    float m_SampleRate;
    float m_Pitch = 1.0f;
    float m_Formant = 0.0f;
    Engine::Audio::RealFft m_Fft;

    int m_Rover;
    std::vector<float> m_InFifo;
    std::vector<float> m_OutFifo;
    std::vector<float> m_Window;
    std::vector<float> m_Frame;
    std::vector<std::complex<float>> m_Bins;
    std::vector<float> m_LastPhase;
    std::vector<float> m_SumPhase;
    std::vector<float> m_OutputAccumulator;
    std::vector<float> m_AnalysedMagnitude;
    std::vector<float> m_AnalysedFrequency;
    std::vector<float> m_SynthesisedMagnitude;
    std::vector<float> m_SynthesisedFrequency;
    std::vector<float> m_Envelope;
    std::vector<int> m_Peaks;
};

}  // namespace QBGame::Audio
