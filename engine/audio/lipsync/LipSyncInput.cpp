/*
 * Reduces blocks of samples to a single level that passes between threads in a shared atomic.
 * Measure raises it to the root mean square of a louder block, and TakeLevel empties it for the
 * next round.
 */
#include "engine/audio/lipsync/LipSyncInput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/scene/AudioSource.h"

namespace Engine {
namespace {

const Registered<LipSyncInput> c_LipSyncInputType;

}  // namespace

void LipSyncInput::OnDataReceived(std::span<const float> samples, int channels) {
    Measure(*m_Level, samples, channels);
}

std::optional<float> LipSyncInput::TakeLevel() {
    // No root mean square is negative, so -1 can stand for no block, while silence still counts as
    // a level of 0.
    const float level = m_Level->exchange(-1.0f);
    return level >= 0.0f ? std::optional(level) : std::nullopt;
}

void LipSyncInput::Awake() {
    if (const Ref<AudioSource> source = GetComponent<AudioSource>()) {
        source->OnFilterRead().Subscribe(
            this, [level = m_Level](std::span<float> samples, int channels) { Measure(*level, samples, channels); });
    }
}

void LipSyncInput::Measure(std::atomic<float>& level, std::span<const float> samples, int channels) {
    // Less than one whole frame would lead to a division by zero below.
    if (channels <= 0 || std::ssize(samples) < channels) {
        return;
    }
    const std::size_t frames = samples.size() / channels;
    float sum = 0.0f;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Only the first channel is measured: stereo frames that start with 0.6 and 0.8 give the
        // root of 0.5, about 0.71.
        sum += samples[frame * channels] * samples[frame * channels];
    }
    level = std::max(level.load(), std::sqrt(sum / static_cast<float>(frames)));
}

}  // namespace Engine
