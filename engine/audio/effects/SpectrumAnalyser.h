#pragma once

#include <atomic>
#include <vector>

#include "engine/audio/mixer/Dsp.h"
#include "engine/audio/mixer/SampleSound.h"

namespace Engine::Audio {

/// Lets the signal pass and remembers the latest of it. The FFT is run by the thread that asks, not by the mixer.
class SpectrumAnalyser : public Dsp {
public:
    enum Parameters { WindowSize };  // a power of two from 128 to 16384; 2048 at first

    SpectrumAnalyser();

    DspType Type() const override { return DspType::Fft; }
    Result SetParameter(int index, float value) override;
    void Process(std::span<float> samples) override;

    /// Half a window of magnitudes for the left (0) or right (1) side; empty until a block has passed. Bin k stands for
    /// k * c_MixRate / window hertz, and a full-scale sine there reads 1.
    std::vector<float> Spectrum(int side = 0);

private:
    SampleSound m_History;
    std::atomic<std::int64_t> m_Written = 0;
    int m_Window = 2048;
};

}  // namespace Engine::Audio
