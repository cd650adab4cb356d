#pragma once

#include <atomic>
#include <functional>
#include <span>

#include "engine/audio/mixer/Result.h"

namespace Engine::Audio {

enum class DspType { Custom, LowPass, MultibandEq, Compressor, Limiter, Reverb, Fft };

/// A processor in the chain of one channel or group. Process runs on the mixer thread; the rest on the main thread.
class Dsp {
public:
    virtual ~Dsp() = default;

    virtual DspType Type() const { return DspType::Custom; }
    /// Sets a parameter by the index that the effect's header lists. Values are brought into the parameter's range.
    virtual Result SetParameter(int /*index*/, float /*value*/) { return Result::InvalidParameter; }

    bool Bypass() const { return m_Bypass; }
    void SetBypass(bool bypass) { m_Bypass = bypass; }

    /// Changes one block of interleaved stereo samples in place.
    virtual void Process(std::span<float> samples) = 0;

private:
    std::atomic<bool> m_Bypass = false;
};

/// Hands every block to a function, which must fill the output and must not wait for the main thread.
class CallbackDsp : public Dsp {
public:
    using ReadCallback =
        std::function<void(std::span<const float> input, std::span<float> output, int frames, int channels)>;

    explicit CallbackDsp(ReadCallback read) : m_Read(std::move(read)) {}

    void Process(std::span<float> samples) override;

private:
    ReadCallback m_Read;
};

}  // namespace Engine::Audio
