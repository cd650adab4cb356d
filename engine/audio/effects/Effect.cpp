/*
 * Stores the parameters of the built-in processors, feeds them audio frame by frame and creates
 * them by type. SetParameter stores a value and then raises a flag, which Process lowers before it
 * calls Configure. The flag starts raised, so the first block configures a new effect.
 */
#include "engine/audio/effects/Effect.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/effects/Dynamics.h"
#include "engine/audio/effects/Filters.h"
#include "engine/audio/effects/Reverb.h"
#include "engine/audio/effects/SpectrumAnalyser.h"
#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

Effect::Effect(std::vector<Range> ranges) : m_Ranges(std::move(ranges)), m_Values(m_Ranges.size()) {
    for (std::size_t i = 0; i < m_Ranges.size(); ++i) {
        m_Values[i] = m_Ranges[i].Initial;
    }
}

Result Effect::SetParameter(int index, float value) {
    // NaN needs its own check, since std::clamp would let it through.
    if (index < 0 || index >= std::ssize(m_Ranges) || std::isnan(value)) {
        return Result::InvalidParameter;
    }
    m_Values[index] = std::clamp(value, m_Ranges[index].Lowest, m_Ranges[index].Highest);
    m_Changed = true;
    return Result::Ok;
}

void Effect::Process(std::span<float> samples) {
    // The flag is lowered before Configure reads the values, so a change that arrives meanwhile
    // raises it again for the next block.
    if (m_Changed.exchange(false)) {
        Configure();
    }
    for (std::size_t i = 0; i + 1 < samples.size(); i += c_MixChannels) {
        ProcessFrame(samples[i], samples[i + 1]);
    }
}

// After `milliseconds` worth of frames, the product of these factors is 1/e, about 37 % of the
// distance.
float Effect::Retention(float milliseconds) {
    return std::exp(-1000.0f / (milliseconds * c_MixRate));
}

std::shared_ptr<Dsp> CreateDsp(DspType type) {
    switch (type) {
        case DspType::LowPass:
            return std::make_shared<LowPass>();
        case DspType::MultibandEq:
            return std::make_shared<MultibandEq>();
        case DspType::Compressor:
            return std::make_shared<Compressor>();
        case DspType::Limiter:
            return std::make_shared<Limiter>();
        case DspType::Reverb:
            return std::make_shared<Reverb>();
        case DspType::Fft:
            return std::make_shared<SpectrumAnalyser>();
        case DspType::Custom:
            break;
    }
    return nullptr;
}

}  // namespace Engine::Audio
