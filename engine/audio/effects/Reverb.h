#pragma once

#include <array>
#include <vector>

#include "engine/audio/effects/Biquad.h"
#include "engine/audio/effects/Effect.h"

namespace Engine::Audio {

/// A room: a few early reflections, then a diffuse tail from a feedback delay network.
class Reverb : public Effect {
public:
    enum Parameters {
        DecayMs,       // until the tail has fallen by 60 dB
        EarlyDelayMs,  // from the dry sound to the first reflection
        LateDelayMs,   // from the first reflection to the tail
        HighReferenceHz,
        HighDecayPercent,  // the decay time above the reference, as a share of DecayMs
        DiffusionPercent,
        DensityPercent,
        LowShelfHz,
        LowShelfGainDb,
        HighCutHz,
        LatePercent,  // the tail's share of the wet signal
        WetDb,
        DryDb
    };

    Reverb();

    DspType Type() const override { return DspType::Reverb; }

private:
    class DelayLine {
    public:
        explicit DelayLine(float longestMs = 70.0f);

        /// The sample that was pushed `frames` pushes ago, from 1 up.
        float Tap(int frames) const { return m_Samples[(m_Next - frames) & (m_Samples.size() - 1)]; }
        void Push(float sample);

    private:
        std::vector<float> m_Samples;
        std::size_t m_Next = 0;
    };

    struct Loop {
        DelayLine Line;
        int Length = 1;
        float LowGain = 0.0f;
        float HighGain = 0.0f;
        float Lows = 0.0f;
    };

    static constexpr int c_Loops = 8;

    void Configure() override;
    void ProcessFrame(float& left, float& right) override;
    float Diffuse(float sample);
    std::array<float, 2> Circulate(float sample);

    Biquad m_LowShelf;
    Biquad m_HighCut;
    DelayLine m_Input{450.0f};
    std::array<DelayLine, 3> m_Diffusers;
    std::array<Loop, c_Loops> m_Loops;
    int m_EarlyDelay = 1;
    int m_LateDelay = 1;
    float m_Crossover = 0.0f;
    float m_Diffusion = 0.0f;
    float m_EarlyGain = 0.0f;
    float m_LateGain = 0.0f;
    float m_DryGain = 1.0f;
};

}  // namespace Engine::Audio
