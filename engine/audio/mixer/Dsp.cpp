/*
 * Gives the callback a copy of the block as input, so that writing the output in place cannot
 * overwrite it.
 */
#include "engine/audio/mixer/Dsp.h"

#include <algorithm>

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

void CallbackDsp::Process(std::span<float> samples) {
    Block input;
    std::ranges::copy(samples, input.begin());
    m_Read(input, samples, c_BlockFrames, c_MixChannels);
}

}  // namespace Engine::Audio
