/*
 * Both processors follow the louder side's peak and derive one gain per frame from it, the
 * compressor in decibels and the limiter in linear amplitude. Configure turns the times into
 * per-frame factors for ProcessFrame.
 */
#include "engine/audio/effects/Dynamics.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/effects/Decibels.h"

namespace Engine::Audio {

Compressor::Compressor()
    : Effect({{-60.0f, 0.0f, 0.0f},
              {1.0f, 50.0f, 2.5f},
              {0.1f, 500.0f, 20.0f},
              {10.0f, 5000.0f, 100.0f},
              {-30.0f, 30.0f, 0.0f}}) {}

void Compressor::Configure() {
    m_Attack = Retention(Parameter(AttackMs));
    m_Release = Retention(Parameter(ReleaseMs));
}

void Compressor::ProcessFrame(float& left, float& right) {
    const float excess = GainToDecibels(std::max(std::abs(left), std::abs(right))) - Parameter(ThresholdDb);
    // With threshold -20, ratio 4 and a peak at -8, the excess is 12 and the wanted reduction 9
    // dB.
    const float wanted = std::max(0.0f, excess) * (1.0f - 1.0f / Parameter(Ratio));
    // Rises at once and falls by the release; the attack then smooths the result. The floor keeps
    // the decay out of the denormals.
    m_HeldDb = std::max({wanted, m_HeldDb * m_Release, 1e-6f});
    m_ReductionDb = m_HeldDb + (m_ReductionDb - m_HeldDb) * m_Attack;

    const float gain = DecibelsToGain(Parameter(MakeUpDb) - m_ReductionDb);
    left *= gain;
    right *= gain;
}

Limiter::Limiter() : Effect({{1.0f, 1000.0f, 10.0f}, {-24.0f, 0.0f, 0.0f}}) {}

void Limiter::Configure() {
    m_Release = Retention(Parameter(ReleaseMs));
    m_Ceiling = DecibelsToGain(Parameter(CeilingDb));
}

void Limiter::ProcessFrame(float& left, float& right) {
    // The ceiling as lower bound keeps the gain at 1 or less.
    m_Peak = std::max({std::abs(left), std::abs(right), m_Peak * m_Release, m_Ceiling});
    const float gain = m_Ceiling / m_Peak;
    left *= gain;
    right *= gain;
}

}  // namespace Engine::Audio
