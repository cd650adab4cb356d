#pragma once

#include <array>

#include "engine/audio/effects/Biquad.h"
#include "engine/audio/effects/Effect.h"

namespace Engine::Audio {

/// Damps what lies above its cut-off by 12 dB per octave.
class LowPass : public Effect {
public:
    enum Parameters { CutoffHz, Resonance };

    LowPass();

    DspType Type() const override { return DspType::LowPass; }

private:
    void Configure() override;
    void ProcessFrame(float& left, float& right) override;

    Biquad m_Left;
    Biquad m_Right;
};

/// Five filters in a row, all off at first. Parameter `p` of band `b` has the index b * c_BandParameters + p.
class MultibandEq : public Effect {
public:
    enum Parameters { Kind, FrequencyHz, Q, GainDb };
    /// Values of Kind; the numbers in the names are decibels per octave.
    enum Kinds { Off, LowPass12, LowPass24, LowPass48, HighPass12, HighPass24, HighPass48, LowShelf, HighShelf, Peak };
    static constexpr int c_Bands = 5;
    static constexpr int c_BandParameters = 4;

    MultibandEq();

    DspType Type() const override { return DspType::MultibandEq; }

private:
    struct Band {
        int Stages = 0;
        std::array<Biquad, 4> Left;
        std::array<Biquad, 4> Right;
    };

    static std::vector<Range> Ranges();
    void Configure() override;
    void ProcessFrame(float& left, float& right) override;

    std::array<Band, c_Bands> m_Bands;
};

}  // namespace Engine::Audio
