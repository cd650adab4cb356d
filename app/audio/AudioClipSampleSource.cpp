/*
 * Decodes the clip once on construction; reads then copy from memory and advance a position
 * counted in single values, not frames.
 */
#include "app/audio/AudioClipSampleSource.h"

#include "app/audio/ClipSamples.h"

namespace QBGame::Audio {

AudioClipSampleSource::AudioClipSampleSource(Engine::AudioClip& clip) : m_AudioData(DecodeClip(clip)) {}

int AudioClipSampleSource::Read(std::span<float> buffer, int offset, int count) {
    if (!m_AudioData) {
        return 0;
    }
    return ReadFrom(*m_AudioData, m_SamplePosition, buffer, offset, count);
}

}  // namespace QBGame::Audio
