/*
 * Adds a room to the dry signal. Each frame, both sides are mixed to mono, filtered and pushed
 * into one input line, which is tapped for the early reflections and, later, for the tail. The
 * tail's sample passes the diffusers and then enters eight feedback loops, whose outputs form the
 * two sides. Configure derives the delays and gains that the per-frame code reads.
 */
#include "engine/audio/effects/Reverb.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "engine/audio/effects/Decibels.h"
#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {
namespace {

// In frames. Primes, so that echoes seldom fall together.
constexpr int c_LoopLengths[] = {1427, 1637, 1861, 2083, 2293, 2539, 2789, 3061};
constexpr int c_DiffuserLengths[] = {149, 383, 601};
// Reflections with an even index go to the left side, the others to the right.
constexpr int c_ReflectionOffsets[] = {0, 211, 463, 719, 1013, 1307};

int MillisecondsToFrames(float milliseconds) {
    return static_cast<int>(milliseconds * c_MixRate / 1000.0f);
}

}  // namespace

// The size is rounded up to a power of two so that a mask can wrap the index, even when m_Next -
// frames falls below zero. A tap must not reach back further than this size.
Reverb::DelayLine::DelayLine(float longestMs)
    : m_Samples(std::bit_ceil(static_cast<std::size_t>(MillisecondsToFrames(longestMs)))) {}

void Reverb::DelayLine::Push(float sample) {
    // A dying tail would end among the denormal numbers, which are slow.
    m_Samples[m_Next++ & (m_Samples.size() - 1)] = std::abs(sample) < 1e-15f ? 0.0f : sample;
}

Reverb::Reverb()
    : Effect({{100.0f, 20000.0f, 1500.0f},
              {0.0f, 300.0f, 20.0f},
              {0.0f, 100.0f, 40.0f},
              {20.0f, 20000.0f, 5000.0f},
              {10.0f, 100.0f, 50.0f},
              {0.0f, 100.0f, 80.0f},
              {0.0f, 100.0f, 100.0f},
              {20.0f, 1000.0f, 250.0f},
              {-36.0f, 12.0f, 0.0f},
              {20.0f, 20000.0f, 20000.0f},
              {0.0f, 100.0f, 50.0f},
              {-80.0f, 20.0f, -6.0f},
              {-80.0f, 20.0f, 0.0f}}) {}

void Reverb::Configure() {
    m_LowShelf.Design(Biquad::Shape::LowShelf, c_MixRate, Parameter(LowShelfHz), 1.0, Parameter(LowShelfGainDb));
    m_HighCut.Design(Biquad::Shape::LowPass, c_MixRate, Parameter(HighCutHz), std::numbers::sqrt2 / 2.0);
    // The 1 is there because ProcessFrame pushes before it taps: Tap(1) is the current sample,
    // while Tap(0) would read the oldest.
    m_EarlyDelay = 1 + MillisecondsToFrames(Parameter(EarlyDelayMs));
    m_LateDelay = m_EarlyDelay + MillisecondsToFrames(Parameter(LateDelayMs));
    m_Crossover = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * Parameter(HighReferenceHz) / c_MixRate);
    // At most 0.7: below 1, the diffusers' feedback dies away.
    m_Diffusion = 0.7f * Parameter(DiffusionPercent) / 100.0f;

    const float lateShare = Parameter(LatePercent) / 100.0f;
    m_EarlyGain = DecibelsToGain(Parameter(WetDb)) * (1.0f - lateShare);
    m_LateGain = DecibelsToGain(Parameter(WetDb)) * lateShare;
    m_DryGain = DecibelsToGain(Parameter(DryDb));

    const float size = 0.25f + 0.75f * Parameter(DensityPercent) / 100.0f;
    const auto decayFrames = static_cast<float>(MillisecondsToFrames(Parameter(DecayMs)));
    for (int i = 0; i < c_Loops; ++i) {
        Loop& loop = m_Loops[i];
        loop.Length = static_cast<int>(size * static_cast<float>(c_LoopLengths[i]));
        // Each pass takes the loop's share of the 60 dB, so that long and short loops decay at the
        // same pace. A loop of a tenth of the decay time loses 6 dB per pass; at a high decay of
        // 50 %, its highs lose 12.
        const float lossDb = -60.0f * static_cast<float>(loop.Length) / decayFrames;
        loop.LowGain = DecibelsToGain(lossDb);
        loop.HighGain = DecibelsToGain(lossDb * 100.0f / Parameter(HighDecayPercent));
    }
}

void Reverb::ProcessFrame(float& left, float& right) {
    m_Input.Push(m_HighCut.Process(m_LowShelf.Process(0.5f * (left + right))));

    std::array<float, 2> early{};
    float strength = 0.8f;
    for (std::size_t i = 0; i < std::size(c_ReflectionOffsets); ++i) {
        early[i % 2] += strength * m_Input.Tap(m_EarlyDelay + c_ReflectionOffsets[i]);
        strength *= 0.8f;
    }
    const std::array<float, 2> late = Circulate(Diffuse(m_Input.Tap(m_LateDelay)));

    left = m_DryGain * left + m_EarlyGain * early[0] + m_LateGain * late[0];
    right = m_DryGain * right + m_EarlyGain * early[1] + m_LateGain * late[1];
}

// A chain of all-pass filters, which smears a click in time but leaves the level of every
// frequency alone. The tap comes before the push, or the delay would be one frame shorter.
float Reverb::Diffuse(float sample) {
    for (std::size_t i = 0; i < m_Diffusers.size(); ++i) {
        const float delayed = m_Diffusers[i].Tap(c_DiffuserLengths[i]);
        const float fed = sample + m_Diffusion * delayed;
        m_Diffusers[i].Push(fed);
        sample = delayed - m_Diffusion * fed;
    }
    return sample;
}

std::array<float, 2> Reverb::Circulate(float sample) {
    std::array<float, c_Loops> returned{};
    std::array<float, 2> output{};
    float sum = 0.0f;
    for (int i = 0; i < c_Loops; ++i) {
        Loop& loop = m_Loops[i];
        const float delayed = loop.Line.Tap(loop.Length);
        // A one-pole low-pass splits the signal at the crossover, so that lows and highs can decay
        // at different rates. The tiny constant keeps Lows out of the denormals in silence.
        loop.Lows += m_Crossover * (delayed - loop.Lows) + 1e-20f;
        returned[i] = loop.LowGain * loop.Lows + loop.HighGain * (delayed - loop.Lows);
        sum += returned[i];
        // Even loops feed the left side and odd ones the right, with alternating signs within each
        // side.
        output[i % 2] += (i % 4 < 2 ? 0.35f : -0.35f) * returned[i];
    }
    // A Householder reflection feeds every loop into every other and neither adds nor loses energy.
    for (int i = 0; i < c_Loops; ++i) {
        // Needs the sum over all loops, hence the second pass. If only loop 0 returns 1, it gets
        // 0.75 and the other seven -0.25 each: 0.5625 + 7 * 0.0625 = 1.
        m_Loops[i].Line.Push(sample + returned[i] - sum * 2.0f / c_Loops);
    }
    return output;
}

}  // namespace Engine::Audio
