/*
 * Decodes the clip once on construction, then serves it through ReadFrom, which moves the stored
 * position on. A failed decode leaves the format empty.
 */
#include "app/audio/AudioClipSampleProvider.h"

#include "app/audio/ClipSamples.h"
#include "engine/core/math/Mathf.h"

namespace QBGame::Audio {

AudioClipSampleProvider::AudioClipSampleProvider(Engine::AudioClip& clip) {
    const int samples = clip.Samples();
    const float length = clip.Length();
    m_AudioData = DecodeClip(clip);
    if (!m_AudioData) {
        return;
    }
    // Samples() counts per channel, so the channel count stays out of it: 22050 samples over 0.5
    // seconds give 44100.
    const float rate = length > 0.0f ? static_cast<float>(samples) / length : 0.0f;
    m_WaveFormat = SampleFormat{.SampleRate = static_cast<int>(Engine::Mathf::RoundHalfEven(rate)),
                                .Channels = clip.Channels(),
                                .BitsPerSample = c_BytesPerFloat * 8};
}

int AudioClipSampleProvider::Read(std::span<float> buffer, int offset, int count) {
    if (!m_AudioData) {
        return 0;
    }
    return ReadFrom(*m_AudioData, m_SamplePosition, buffer, offset, count);
}

}  // namespace QBGame::Audio
