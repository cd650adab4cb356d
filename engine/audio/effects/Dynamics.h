#pragma once

#include "engine/audio/effects/Effect.h"

namespace Engine::Audio {

/// Divides by its ratio the decibels by which the peaks exceed the threshold. Both sides get the same gain.
class Compressor : public Effect {
public:
    enum Parameters { ThresholdDb, Ratio, AttackMs, ReleaseMs, MakeUpDb };

    Compressor();

    DspType Type() const override { return DspType::Compressor; }

private:
    void Configure() override;
    void ProcessFrame(float& left, float& right) override;

    float m_Attack = 0.0f;
    float m_Release = 0.0f;
    float m_HeldDb = 0.0f;
    float m_ReductionDb = 0.0f;
};

/// Lets no sample exceed the ceiling. It does not look ahead, so it adds no delay.
class Limiter : public Effect {
public:
    enum Parameters { ReleaseMs, CeilingDb };

    Limiter();

    DspType Type() const override { return DspType::Limiter; }

private:
    void Configure() override;
    void ProcessFrame(float& left, float& right) override;

    float m_Release = 0.0f;
    float m_Ceiling = 1.0f;
    float m_Peak = 0.0f;
};

}  // namespace Engine::Audio
