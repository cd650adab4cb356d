/*
 * Stores interleaved samples in one vector and copies ranges in and out by frame. ReadAround and
 * WriteAround split a range at the sound's end and leave the copying to Read and Write.
 */
#include "engine/audio/mixer/SampleSound.h"

#include <algorithm>

namespace Engine::Audio {

std::shared_ptr<SampleSound> SampleSound::Create(SoundFormat format) {
    if (!format.IsValid()) {
        return nullptr;
    }
    return std::make_shared<SampleSound>(format.Rate, format.Channels,
                                         std::vector<float>(format.Frames * format.Channels));
}

SampleSound::SampleSound(int rate, int channels, std::vector<float> samples)
    : Sound({rate, channels, std::ssize(samples) / channels}), m_Samples(std::move(samples)) {}

void SampleSound::Read(std::int64_t first, std::span<float> samples) {
    float* stored = m_Samples.data() + first * Channels();
    for (float& sample : samples) {
        // Relaxed atomics keep each sample whole while another thread writes, but a reader may see
        // a mix of old and new samples.
        sample = std::atomic_ref(*stored++).load(std::memory_order_relaxed);
    }
}

void SampleSound::Write(std::int64_t first, std::span<const float> samples) {
    float* stored = m_Samples.data() + first * Channels();
    for (const float sample : samples) {
        std::atomic_ref(*stored++).store(sample, std::memory_order_relaxed);
    }
}

void SampleSound::ReadAround(std::int64_t first, std::span<float> samples) {
    // In a sound of 10 frames, 6 frames from frame 8 become 2 at the end and 4 at the start.
    // `first` must not be negative, as % would keep its sign.
    for (first %= Frames(); !samples.empty(); first = 0) {
        const auto count = std::min<std::size_t>(samples.size(), (Frames() - first) * Channels());
        Read(first, samples.first(count));
        samples = samples.subspan(count);
    }
}

void SampleSound::WriteAround(std::int64_t first, std::span<const float> samples) {
    for (first %= Frames(); !samples.empty(); first = 0) {
        const auto count = std::min<std::size_t>(samples.size(), (Frames() - first) * Channels());
        Write(first, samples.first(count));
        samples = samples.subspan(count);
    }
}

}  // namespace Engine::Audio
