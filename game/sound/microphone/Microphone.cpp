#include "game/sound/microphone/Microphone.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

int Microphone::Resample(std::span<const std::int16_t> samples, int inputRate, int outputRate, int inputCount) {
    if (inputRate <= 0 || samples.empty()) {
        return 0;
    }
    // In single precision, as the count has always been worked out.
    const float wanted =
        std::ceil(static_cast<float>(outputRate) * static_cast<float>(inputCount) / static_cast<float>(inputRate));
    const int count = std::min(wanted > 0.0f ? static_cast<int>(wanted) : 0, c_SizeMax);
    const float step = static_cast<float>(inputRate) / static_cast<float>(outputRate);
    // The position grows in single precision too and can pass the input's end: it stops at the last sample.
    const auto last = static_cast<std::int64_t>(std::min<size_t>(samples.size(), std::max(inputCount, 1))) - 1;
    float position = 0.0f;
    for (int i = 0; i < count; ++i) {
        const std::int64_t index = std::min(static_cast<std::int64_t>(std::floor(position)), last);
        m_ResampledData[static_cast<size_t>(i)] = samples[static_cast<size_t>(index)];
        position += step;
    }
    return count;
}

}  // namespace Quorvel
